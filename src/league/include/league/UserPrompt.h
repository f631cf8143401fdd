#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <utility>

namespace mur {

// How the core tells the user things and asks him questions. The program answers with modal
// windows, tests with a recording fake.
//
// Every text here is UTF-8, since one sentence may name both a team and a folder: a path enters
// it through utf8Text (PathText.h), a team or player name or any other text field of the league
// files, which are Windows-1252 bytes (LeagueText), through utf8FromLeagueText (TextFields.h),
// never as its raw bytes.
// The answers a question offers and what each does. One asks Yes or No in the "Are you sure?"
// window, and `yes` and `no` say what each button does, in words a screen reader says for it
// ("Yes, make the move", "No, leave the rosters as they are"). Two warn before work is given
// up: the manager goes ahead with Discard or with Leave anyway, or stays with Cancel, and
// `detail`, beneath the question, tells him what staying lets him do. One offers two ways
// ahead and Cancel: "Keep them in the new file", the default, "Leave them out", or Cancel, with
// `detail` beneath.
struct Answers {
    enum class Buttons { YesNo, DiscardOrCancel, LeaveAnywayOrCancel, KeepLeaveOutOrCancel };

    std::string yes;
    std::string no;
    Buttons buttons = Buttons::YesNo;
    std::string detail;

    static Answers yesOrNo(std::string yes, std::string no) {
        return {std::move(yes), std::move(no), Buttons::YesNo, {}};
    }
    static Answers discardOrCancel(std::string detail) {
        return {{}, {}, Buttons::DiscardOrCancel, std::move(detail)};
    }
    static Answers leaveAnywayOrCancel(std::string detail) {
        return {{}, {}, Buttons::LeaveAnywayOrCancel, std::move(detail)};
    }
    static Answers keepLeaveOutOrCancel(std::string detail) {
        return {{}, {}, Buttons::KeepLeaveOutOrCancel, std::move(detail)};
    }
    bool operator==(const Answers&) const = default;
};

// The button the manager pressed: the one that goes ahead (Yes, Discard, Leave anyway, or the
// first of three, "Keep them in the new file"), the second way ahead that a question of three
// buttons offers ("Leave them out"), or the one that stays (No, Cancel). A question of two
// buttons asks whether to go ahead, so an answer reads as true for the first button alone.
class Answer {
public:
    enum class Button { GoAhead, OtherWay, Stay };

    constexpr Answer(bool goAhead) : button_(goAhead ? Button::GoAhead : Button::Stay) {}
    constexpr Answer(Button button) : button_(button) {}
    constexpr operator bool() const { return button_ == Button::GoAhead; }
    constexpr Button button() const { return button_; }

private:
    Button button_;
};

// The numbers "Jersey# occupied!" offers a moving player. For a number worn in the roster he
// joins, the sentence the window shows when the manager types it, naming the wearer ("Number 33
// is worn by Ivan Kuzmin."); "" for a free number.
struct JerseyNumbers {
    std::array<std::string, 100> wornBy;

    // Whether `number` may not be picked: worn, or no jersey number at all.
    bool taken(int number) const {
        return number < 0 || number >= static_cast<int>(wornBy.size()) ||
               !wornBy[static_cast<std::size_t>(number)].empty();
    }
    // The lowest number from `from` up that may be picked, -1 when there is none.
    int firstFree(int from) const {
        for (int number = std::max(from, 0); number < static_cast<int>(wornBy.size()); ++number) {
            if (!taken(number)) {
                return number;
            }
        }
        return -1;
    }
    // The number the window offers first, -1 for none: the lowest that may be picked from 1
    // up, as 0 is what a free entry of the game roster shows.
    int firstOffered() const { return firstFree(1); }
};

class UserPrompt {
public:
    virtual ~UserPrompt() = default;
    // A message box with the application title and one OK button.
    virtual void message(const std::string& text) = 0;
    // The same box with `detail` beneath the message, which stays as it is.
    virtual void detailedMessage(const std::string& text, const std::string& detail) {
        message(detail.empty() ? text : text + "\n\n" + detail);
    }
    // Asks `question` with the buttons of `answers` and returns the one the manager pressed.
    virtual Answer ask(const std::string& question, const Answers& answers) = 0;
    // The "Jersey# occupied!" window for the player named `playerName`: returns the picked number,
    // one that `numbers` does not call taken, or -1 when the manager cancels.
    virtual int pickJerseyNumber(const std::string& playerName, const JerseyNumbers& numbers) = 0;
};

}  // namespace mur
