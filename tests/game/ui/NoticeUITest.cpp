/*
 * Checks that NoticeUI holds one text at a time and hides it 1.5 s of real time after the latest
 * ShowNotice(), by reading ShownText() just before and just after that moment.
 */
#include <gtest/gtest.h>

#include "game/ui/NoticeUI.h"
#include "tests/game/ui/UiTestFixture.h"

using namespace sproutwar;

namespace {

using ui_test::UiTest;

using NoticeUITest = UiTest;

TEST_F(NoticeUITest, ASecondNoticeReplacesTheFirstAndHidesOneAndAHalfSecondsAfterIt) {
    NoticeUI& notice = *NoticeUI::Instance();
    EXPECT_FALSE(notice.ShownText());

    notice.ShowNotice("Not enough gold!");
    Seconds(1.0);
    EXPECT_EQ(notice.ShownText(), "Not enough gold!");
    notice.ShowNotice("Not enough space!");
    EXPECT_EQ(notice.ShownText(), "Not enough space!");

    // This is 2.4 s after the first notice, well past its own 1.5 s; the next 0.15 s reach 1.55 s
    // after the second.
    Seconds(1.4);
    EXPECT_EQ(notice.ShownText(), "Not enough space!") << "the first notice's hide was cancelled";
    Seconds(0.15);
    EXPECT_FALSE(notice.ShownText());
}

TEST_F(NoticeUITest, NoticesGoAwayOnRealTimeWhilePlayIsPaused) {
    engine->SetTimeScale(0.0);
    NoticeUI::Instance()->ShowNotice("You must connect to internet to purchase!");
    Seconds(1.45);
    EXPECT_TRUE(NoticeUI::Instance()->ShownText());
    Seconds(0.1);
    EXPECT_FALSE(NoticeUI::Instance()->ShownText());
}

}  // namespace
