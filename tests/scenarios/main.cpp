// Scenario test main: the program's windows live on the main thread under the X server of
// KORU_TEST_DISPLAY (or DISPLAY), as they do in koru; the tests run on a second thread, as the
// user in front of them. Under ctest each scenario is given one of the X servers scripts/koru test
// started (resource "displays", id "x<N>" for display :N), so that several run at once.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMetaObject>

#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--gtest_list_tests") == 0) {
            ::testing::InitGoogleTest(&argc, argv);
            return RUN_ALL_TESTS();
        }
    QByteArray display = qgetenv("KORU_TEST_DISPLAY");
    // "id:x12,slots:1" names display :12.
    const QByteArray given = qgetenv("CTEST_RESOURCE_GROUP_0_DISPLAYS");
    if (given.startsWith("id:x")) display = ":" + given.mid(4).split(',').value(0);
    if (!display.isEmpty()) qputenv("DISPLAY", display);
    const bool haveDisplay = !qgetenv("DISPLAY").isEmpty();
    if (!haveDisplay && !qgetenv("CI").isEmpty()) {
        std::fprintf(stderr, "scenario tests: no X server (KORU_TEST_DISPLAY) in CI\n");
        return 1;
    }
    // The tests' own connection to the server sends keys from their thread.
    XInitThreads();
    qputenv("QT_QPA_PLATFORM", haveDisplay ? "xcb" : "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName("koru");
    // The scenarios close and remove the program's windows between tests; only the end of the run
    // ends the event loop.
    QApplication::setQuitOnLastWindowClosed(false);
    ::testing::InitGoogleTest(&argc, argv);
    int rc = 1;
    std::thread user([&rc] {
        rc = RUN_ALL_TESTS();
        QMetaObject::invokeMethod(qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    });
    QApplication::exec();
    user.join();
    // Screens a scenario left open are not taken down one by one: the run is over.
    std::fflush(nullptr);
    std::_Exit(rc);
}
