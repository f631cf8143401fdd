#include "DemoNames.h"

#include <array>
#include <string_view>

namespace mur::build {

namespace {

// First names have at most 7 bytes and surnames (a stem and an ending) at most 10, so that a
// whole name fits the 21-byte name field.
constexpr std::array<std::string_view, 32> kFirstNames = {
    "Alvar", "Bertil", "Corvin",  "Dagur",  "Eino",    "Fredo",  "Gunnar", "Hjalte",
    "Ilmar", "Jarl",   "Kasimir", "Leif",   "Magnar",  "Nils",   "Oskar",  "Pavo",
    "Runar", "Sune",   "Torvald", "Ulrik",  "Valter",  "Yngve",  "Aksel",  "Birger",
    "Edvin", "Folke",  "G\xF6te", "Holger", "J\xF6ns", "Sixten", "Tage",   "Vidar"};

constexpr std::array<std::string_view, 20> kStems = {
    "Frost", "Varg",    "Ulv",  "Grim", "Kvist", "Bj\xF6rn", "Sn\xF6", "\xC5s",  "Hald",   "Myr",
    "Tjur",  "Kr\xE5k", "Skog", "Ren",  "Falk",  "Norr",     "Tall",   "\xD6rn", "Bl\xE5", "Hav"};
constexpr std::array<std::string_view, 16> kEndings = {
    "vall", "brink",  "kvarn",  "stad", "mo",  "hult",   "fors",  "rud",
    "torp", "sj\xF6", "n\xE4s", "hage", "ryd", "gr\xE5", "backa", "mark"};

template <typename List>
std::string_view pick(DemoRandom& random, const List& list) {
    return list[random.below(list.size())];
}

}  // namespace

std::string inventedPersonName(DemoRandom& random) {
    std::string name(pick(random, kFirstNames));
    name += ' ';
    name += pick(random, kStems);
    name += pick(random, kEndings);
    return name;
}

}  // namespace mur::build
