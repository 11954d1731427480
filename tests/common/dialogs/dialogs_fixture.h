#pragma once
// The shared dialogs on a locale fixture, with the messages the grid kit and the dialogs show.

#include "tests/support/grid_fixture.h"
#include "tests/support/locale_fixture.h"

namespace koru::test {

class DialogsTest : public LocaleTest {
protected:
    void SetUp() override {
        LocaleTest::SetUp();
        writeGridMessages();
    }
};

}  // namespace koru::test
