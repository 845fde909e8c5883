/*
 * Runs the save loop in a forked child, because SIGKILL gives a process no chance to finish or
 * tidy up, and the file is then judged from the parent. A pipe orders the two: the child sends one
 * byte after its first complete save, and only then does the parent start its random wait and
 * kill. Each round leaves its file in place for the next child to overwrite.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/system/user_data_folder.hpp"
#include "tests/support/temp_folder.hpp"
#include "touch/ui_control.hpp"

namespace ember::test {
namespace {

// A child saves two layouts in turn, as the editor writes them, and is killed at a random moment;
// whatever the moment, save.json must hold one of the two whole, never a half or empty file.
TEST(ControlLayoutCrash, AKilledSaveLeavesTheOldOrTheNewLayout) {
    TempFolder temp;
    const std::vector<UIControl> old = DefaultControls();
    std::vector<UIControl> moved = DefaultControls();
    for (UIControl& control : moved) control.newX -= 1000.5f;
    const std::string texts[] = {WriteControls(old, true), WriteControls(moved, true)};
    ASSERT_TRUE(WriteWholeText(temp.Path(), "save.json", texts[0]));
    std::mt19937 random(20261231);
    std::uniform_int_distribution<int> delayMicroseconds(0, 3000);
    int sawOld = 0;
    int sawNew = 0;
    for (int round = 0; round < 30; ++round) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        if (child == 0) {
            close(ready[0]);
            for (int n = 0;; ++n) {
                if (!WriteWholeText(temp.Path(), "save.json", texts[n % 2])) _exit(1);
                // The byte goes out on the first pass only, so nothing after it slows the loop or
                // fills the pipe.
                if (n == 0 && write(ready[1], "x", 1) != 1) _exit(1);
            }
        }
        // With the parent's own write end still open, a child that exits before saving would leave
        // the read below blocked for good; closed, the read returns 0 and the assert fails.
        close(ready[1]);
        char byte = 0;
        ASSERT_EQ(read(ready[0], &byte, 1), 1) << "round " << round << ": the child never saved";
        close(ready[0]);
        usleep(static_cast<useconds_t>(delayMicroseconds(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        // False when the child left through _exit(1), so a failed write does not pass for a kill.
        ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round;

        // A missing file becomes an empty text, which matches neither layout.
        const std::string text = ReadWholeText(temp.Path(), "save.json").value_or("");
        ASSERT_TRUE(text == texts[0] || text == texts[1]) << "round " << round << ": " << text.size() << " bytes";
        std::vector<UIControl> controls;
        EXPECT_EQ(ParseControls(text, "save.json", controls), std::nullopt);
        sawOld += text == texts[0];
        sawNew += text == texts[1];
    }
    EXPECT_GT(sawOld + sawNew, 0);
}

}  // namespace
}  // namespace ember::test
