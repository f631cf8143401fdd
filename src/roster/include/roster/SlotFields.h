#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <tuple>
#include <type_traits>

#include "league/LeagueFormat.h"
#include "roster/RosterState.h"

namespace mur {

// Every field of a slot, in the order the move journal keeps them. The structured binding names
// all of them, so that a field added to SlotBytes does not compile until it is listed here; from
// here it goes everywhere a slot's bytes go: the journal, the slot's places in the team record
// and the check of what a move wrote.
template <class Slot>  // SlotBytes, const or not
auto slotFields(Slot& slot) {
    auto& [name, jersey, code, ratings] = slot;
    return std::tie(name, jersey, code, ratings);
}

inline constexpr std::size_t kSlotFieldCount =
    std::tuple_size_v<decltype(slotFields(std::declval<SlotBytes&>()))>;

// Where each field of player slot `slot` begins in its team record, in the order of slotFields.
constexpr auto slotFieldOffsets(std::size_t slot) {
    const std::array offsets = {league::playerNameOffset(slot), league::kJerseyOffset + slot,
                                league::kPositionHandOffset + slot, league::ratingOffset(slot, 0)};
    static_assert(std::tuple_size_v<decltype(offsets)> == kSlotFieldCount,
                  "every field of a slot needs its place in the team record");
    return offsets;
}

// The bytes of each field of `slot`, in the order of slotFields.
template <class Slot>
auto slotFieldBytes(Slot& slot) {
    using Byte = std::conditional_t<std::is_const_v<Slot>, const std::uint8_t, std::uint8_t>;
    const auto bytesOf = [](auto& field) {
        if constexpr (std::is_integral_v<std::remove_cvref_t<decltype(field)>>) {
            return std::span<Byte>(&field, 1);
        } else {
            return std::span<Byte>(field);
        }
    };
    return std::apply(
        [&](auto&... field) {
            return std::array<std::span<Byte>, kSlotFieldCount>{bytesOf(field)...};
        },
        slotFields(slot));
}

}  // namespace mur
