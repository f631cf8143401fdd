// mur-gm.com run as cmd runs it: what the command line answers at once comes from it, with its
// exit code; anything else starts the mur-gm.exe beside it with the same arguments, in the same
// folder, and leaves it running. A stand-in GUI program plays mur-gm.exe and writes down how it
// was started.
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "league/PathText.h"
#include "support/SystemSupport.h"
#include "support/TempFolder.h"

namespace mur {
namespace {

namespace fs = std::filesystem;

struct Ended {
    DWORD exitCode = 0;
    std::string output;  // stdout
    std::string errors;  // stderr
};

HANDLE inheritedFile(const fs::path& path) {
    SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    return CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherited, CREATE_ALWAYS,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

// mur-gm.com and the stand-in as mur-gm.exe in "program files" of a temp folder, and a league
// folder "Łódź league" beside them.
class ConsoleCompanion : public testing::Test {
protected:
    ConsoleCompanion() {
        fs::create_directory(programs);
        fs::copy_file(test::testProgramFolder() / MUR_CONSOLE_COMPANION, companion);
        fs::copy_file(test::testProgramFolder() / MUR_GUI_STAND_IN, programs / L"mur-gm.exe");
        fs::create_directory(folder / "Łódź league");
    }

    // Runs the companion with `commandLine` (its own name first, as cmd hands it over) in the
    // temp folder, as cmd does, and waits for its end.
    Ended run(const std::wstring& commandLine) const {
        // Files of their own for each run: Windows may still hold those of the last one.
        const std::string outputFile = "stdout" + std::to_string(++runs_) + ".txt";
        const std::string errorFile = "stderr" + std::to_string(runs_) + ".txt";
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdOutput = inheritedFile(folder / outputFile);
        startup.hStdError = inheritedFile(folder / errorFile);
        PROCESS_INFORMATION started{};
        std::wstring line = commandLine;
        const BOOL ran =
            CreateProcessW(companion.c_str(), line.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW,
                           nullptr, folder.path().c_str(), &startup, &started);
        CloseHandle(startup.hStdOutput);
        CloseHandle(startup.hStdError);
        Ended ended;
        if (!ran) {
            ADD_FAILURE() << "cannot start mur-gm.com";
            return ended;
        }
        EXPECT_EQ(WaitForSingleObject(started.hProcess, 60'000), WAIT_OBJECT_0);
        GetExitCodeProcess(started.hProcess, &ended.exitCode);
        CloseHandle(started.hThread);
        CloseHandle(started.hProcess);
        ended.output = textOf(outputFile);
        ended.errors = textOf(errorFile);
        return ended;
    }

    // What the stand-in wrote once it has `count` records: the companion does not wait for it.
    std::string startsRecorded(std::size_t count) const {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        std::string records;
        while (std::chrono::steady_clock::now() < until) {
            records = fs::exists(folder / kStartedRecord) ? textOf(kStartedRecord) : std::string();
            std::size_t found = 0;
            for (std::size_t at = records.find("folder: "); at != std::string::npos;
                 at = records.find("folder: ", at + 1)) {
                ++found;
            }
            if (found >= count) {
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return records;
    }

    // A file's text with the C run-time's carriage returns taken out.
    std::string textOf(const std::string& name) const {
        std::string text;
        for (const auto byte : folder.read(name)) {
            if (byte != '\r') {
                text += static_cast<char>(byte);
            }
        }
        return text;
    }

    std::string startedIn() const { return "folder: " + utf8Text(folder.path()) + "\n"; }

    test::TempFolder folder;
    const fs::path programs = folder / "program files";
    const fs::path companion = programs / L"mur-gm.com";
    mutable int runs_ = 0;
    static constexpr const char* kStartedRecord = "program files/started.txt";
};

TEST_F(ConsoleCompanion, answersWhatTheCommandLineAnswersAtOnceWithItsExitCodeAndStartsNothing) {
    const std::string usage = "usage: mur-gm [LEAGUE_FOLDER | --last-league]\n";
    struct Case {
        std::wstring commandLine;
        DWORD exitCode;
        std::string output;  // what stdout starts with
        std::string errors;  // what stderr starts with
    };
    const std::vector<Case> cases = {
        {L"mur-gm --version", 0, "MUR-GM " MUR_GM_VERSION "\n", ""},
        {L"mur-gm --help", 0, usage, ""},
        {L"mur-gm -h", 0, usage, ""},
        {L"mur-gm --bogus", 2, "", "mur-gm: unknown option --bogus\n" + usage},
        {L"mur-gm one two", 2, "", usage},
        {L"mur-gm Kraków", 2, "", "mur-gm: cannot open the league folder Kraków: "},
    };
    for (const auto& [commandLine, exitCode, output, errors] : cases) {
        SCOPED_TRACE(utf8Text(commandLine));
        const Ended ended = run(commandLine);

        EXPECT_EQ(ended.exitCode, exitCode);
        EXPECT_TRUE(ended.output.starts_with(output)) << ended.output;
        EXPECT_TRUE(ended.errors.starts_with(errors)) << ended.errors;
        EXPECT_EQ(ended.output.empty(), output.empty()) << ended.output;
        EXPECT_EQ(ended.errors.empty(), errors.empty()) << ended.errors;
    }
    // One start after those: had one of them started mur-gm.exe, its record would be here too.
    EXPECT_EQ(run(L"mur-gm").exitCode, 0u);
    EXPECT_EQ(startsRecorded(1), startedIn());
}

TEST_F(ConsoleCompanion, startsTheProgramBesideItWithTheArgumentsAsTypedInTheSameFolderAndEnds) {
    struct Case {
        std::wstring commandLine;
        std::string arguments;  // as the program gets them
    };
    const std::vector<Case> cases = {
        {L"mur-gm \"Łódź league\"", "argument: Łódź league\n"},
        {L"\"" + companion.wstring() + L"\"  --last-league", "argument: --last-league\n"},
        {L"mur-gm", ""},
    };
    std::string records;
    for (std::size_t start = 0; start < cases.size(); ++start) {
        const auto& [commandLine, arguments] = cases[start];
        SCOPED_TRACE(utf8Text(commandLine));
        const Ended ended = run(commandLine);

        EXPECT_EQ(ended.exitCode, 0u);
        EXPECT_EQ(ended.output, "");
        EXPECT_EQ(ended.errors, "");
        records += arguments + startedIn();
        EXPECT_EQ(startsRecorded(start + 1), records);
    }
}

TEST_F(ConsoleCompanion, saysInOneLineWhyItCannotStartTheProgramAndEndsWithAnError) {
    fs::remove(programs / L"mur-gm.exe");

    const Ended ended = run(L"mur-gm \"Łódź league\"");

    EXPECT_EQ(ended.exitCode, 1u);
    EXPECT_EQ(ended.output, "");
    EXPECT_TRUE(ended.errors.starts_with("mur-gm: cannot start " +
                                         utf8Text(programs / L"mur-gm.exe") + ": "))
        << ended.errors;
    EXPECT_EQ(ended.errors.find('\n'), ended.errors.size() - 1) << ended.errors;
}

}  // namespace
}  // namespace mur
