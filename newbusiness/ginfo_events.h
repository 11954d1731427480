#pragma once
// The event table of the general-information screens: for every event and public method, by its
// name ("Form_Load", "cmdGenLnCancel_Click", "Endorsement_Count" ...), the before-hook, the core
// and the after-hook. Both screens run the same entries. A core that a later piece of work
// builds stands here as one that returns True until it replaces its entry; a test may replace
// any step and put the table back with ResetGInfoEvents.

#include "newbusiness/ginfo_screen.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace koru {

using GInfoStep = std::function<bool(GInfoScreen& screen, GInfoArgs& args)>;

struct GInfoEvent {
    GInfoStep before;
    GInfoStep core;
    GInfoStep after;
};

// The entry of that name; raises a RuntimeError for a name the table does not have.
GInfoEvent& GInfoEvents(const QString& name);
QStringList GInfoEventNames();
// Every entry back to the program's own steps.
void ResetGInfoEvents();

}  // namespace koru
