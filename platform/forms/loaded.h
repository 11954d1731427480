#pragma once
// The collection of loaded screens and unloading with the query-unload mode. A screen is loaded
// when its object exists (shown or not); Unload asks it first (QueryUnload with the mode), then
// lets it clean up (Unload) and destroys it. Closing the window by its frame is mode 0.

#include <QList>
#include <QString>

class QWidget;

namespace koru::forms {

// Unload modes, as the old runtime passed them to QueryUnload.
enum UnloadMode : int {
    vbFormControlMenu = 0,  // the window's close button
    vbFormCode = 1,         // Unload by code
    vbAppWindows = 2,
    vbAppTaskManager = 3,
    vbFormMDIForm = 4,
    vbFormOwner = 5,
};

// A screen that wants its QueryUnload and Unload events implements this.
class UnloadEvents {
public:
    virtual ~UnloadEvents() = default;
    virtual void QueryUnload(bool& cancel, int unloadMode) { (void)cancel, (void)unloadMode; }
    virtual void Unload(bool& cancel) { (void)cancel; }
};

// Adds the screen to the loaded collection under its objectName (the form name) and routes its
// close button through QueryUnload with mode 0; its lists show item heads (controls.h). Leaves the
// collection when destroyed.
void markLoaded(QWidget* screen);
bool isLoaded(const QString& formName);
bool isLoaded(const QWidget* screen);
QWidget* loadedScreen(const QString& formName);  // first loaded one of that name, or nullptr
QList<QWidget*> loadedScreens();                 // in load order

// QueryUnload(mode), Unload, then hide and destroy (later, so that a screen may unload itself from
// its own handler). False when the screen cancelled; the screen stays loaded then.
bool Unload(QWidget* screen, int unloadMode = vbFormCode);

}  // namespace koru::forms
