# Precompiled headers. Most of a file's compile time goes into the Qt, standard library and
# GoogleTest headers it includes, so these are compiled once per group of targets that build with
# the same flags, by the group's lowest target, and the others reuse it:
#   core     the libraries and programs without widgets (engine, procedures, koru-admin)
#   widgets  every library and program with screens
#   tests    the test support and the test programs (their own flags: tests/CMakeLists.txt)
# Only outside headers go in: an edit of the project's own headers then rebuilds only the files
# that include them, and the precompiled header is the same in every checkout (ccache shares it).
# KORU_PCH=OFF builds without them, which shows a file that forgets an include.
option(KORU_PCH "Precompile the heavy shared headers" ON)

set(KORU_PCH_core
  <algorithm> <array> <chrono> <cmath> <functional> <limits> <map> <memory> <mutex> <optional>
  <set> <stdexcept> <string> <utility> <variant> <vector>
  <QByteArray> <QCoreApplication> <QDate> <QDateTime> <QDir> <QFile> <QFileInfo> <QHash> <QList>
  <QMap> <QObject> <QPointer> <QRegularExpression> <QSet> <QString> <QStringList> <QTextStream>
  <QVariant> <QVariantList> <QVector> <QtGlobal>)
set(KORU_PCH_widgets ${KORU_PCH_core}
  <QAbstractButton> <QAbstractItemView> <QAction> <QApplication> <QCheckBox> <QComboBox> <QDialog>
  <QEvent> <QFocusEvent> <QFontMetrics> <QGroupBox> <QHeaderView> <QKeyEvent> <QLabel> <QLineEdit>
  <QListWidget> <QMenu> <QPalette> <QPixmap> <QPlainTextEdit> <QPushButton> <QRadioButton>
  <QScreen> <QSignalBlocker> <QTabWidget> <QTableWidget> <QTextEdit> <QTimer> <QVBoxLayout> <QWidget>)
set(KORU_PCH_tests ${KORU_PCH_widgets}
  <QSignalSpy> <QTemporaryDir> <QTest> <thread> <gtest/gtest.h>)

# koru_precompile(TARGET [GROUP]): TARGET uses its group's precompiled header. Without GROUP it
# is "widgets" when TARGET links Qt Widgets or a library of that group, else "core".
function(koru_precompile target)
  set(group "")
  if(ARGC GREATER 1)
    set(group "${ARGV1}")
  endif()
  if(NOT group)
    set(group core)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(links ${target} INTERFACE_LINK_LIBRARIES)
    else()
      get_target_property(links ${target} LINK_LIBRARIES)
    endif()
    foreach(lib IN LISTS links)
      if(lib STREQUAL "Qt6::Widgets")
        set(group widgets)
      elseif(TARGET ${lib})
        get_target_property(libGroup ${lib} KORU_PCH_GROUP)
        if(libGroup STREQUAL "widgets")
          set(group widgets)
        endif()
      endif()
    endforeach()
  endif()
  set_target_properties(${target} PROPERTIES KORU_PCH_GROUP ${group})
  get_target_property(type ${target} TYPE)
  if(NOT KORU_PCH OR type STREQUAL "INTERFACE_LIBRARY")
    return()
  endif()
  get_property(owner GLOBAL PROPERTY KORU_PCH_OWNER_${group})
  if(owner)
    target_precompile_headers(${target} REUSE_FROM ${owner})
  else()
    target_precompile_headers(${target} PRIVATE ${KORU_PCH_${group}})
    set_property(GLOBAL PROPERTY KORU_PCH_OWNER_${group} ${target})
  endif()
endfunction()
