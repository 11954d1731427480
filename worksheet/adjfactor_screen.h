#pragma once
// What the Rate command needs of the adjustment-factor screen of a package product: loaded (not
// shown) for the section in gGridRow, its discount percent read, and its OK run in three steps,
// which save the factors of that row again. The screen plugs itself in when it is built; tests
// put a stand-in in its place.

#include <QString>

#include <functional>
#include <memory>

namespace koru {

class AdjustmentFactorScreen {
public:
    virtual ~AdjustmentFactorScreen() = default;
    // The text of txtDiscountPercent after the load.
    virtual QString txtDiscountPercent() const = 0;
    // The OK steps; each is run only when the one before answered True.
    virtual bool cmdOK_Click_Before() = 0;
    virtual bool cmdOK_Click_Core() = 0;
    virtual bool cmdOK_Click_After() = 0;
};

// Loads the screen for gGridRow; null while no screen is plugged in.
using AdjustmentFactorScreenLoader = std::function<std::unique_ptr<AdjustmentFactorScreen>()>;
void setAdjustmentFactorScreenLoader(AdjustmentFactorScreenLoader loader);
std::unique_ptr<AdjustmentFactorScreen> LoadAdjustmentFactorScreen();

}  // namespace koru
