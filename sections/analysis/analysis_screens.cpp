/*
 * Registers a factory for each of the three analysis screens under its form name; each call of a
 * factory builds a new screen, which its constructor also loads.
 */
#include "sections/analysis/analysis_screens.h"

#include "platform/forms/registry.h"
#include "sections/analysis/frmAnalTwo.h"
#include "sections/analysis/frmUa1.h"
#include "sections/analysis/frmua3.h"

namespace koru {

void registerAnalysisScreens() {
    forms::registerScreen(QStringLiteral("frmUa1"), [] { return new frmUa1; });
    forms::registerScreen(QStringLiteral("frmAnalTwo"), [] { return new frmAnalTwo; });
    forms::registerScreen(QStringLiteral("frmua3"), [] { return new frmua3; });
}

}  // namespace koru
