// Test main: every test program runs with a QApplication on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName("koru");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
