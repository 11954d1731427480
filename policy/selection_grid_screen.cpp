#include "policy/selection_grid_screen.h"

#include <QFontMetrics>
#include <QWidget>

namespace koru {

namespace {
constexpr int kTwipsPerPixel = 15;
}

int SelectionGridScreen::TextWidth(const QString& text) {
    return QFontMetrics(form().font()).horizontalAdvance(text) * kTwipsPerPixel;
}

bool SelectionGridScreen::isEnquiryScreen() { return form().objectName() == u"frmEnquiryPolicySelect"; }

}  // namespace koru
