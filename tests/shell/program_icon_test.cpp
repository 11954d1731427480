// The program's icon, and the picture boxes that show it.
#include "shell/program_icon.h"

#include "shell/frmAbout.h"
#include "shell/frmLanguageSelect.h"
#include "tests/shell/defaults_fixture.h"

#include <QImage>
#include <QLabel>

#include <memory>

namespace koru::test {
namespace KORU_FILE_NS {

// Navy and gold both painted, the corners outside the shield left clear.
void expectIcon(const QImage& image) {
    ASSERT_FALSE(image.isNull());
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    bool navy = false, gold = false;
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x) {
            const QColor c = argb.pixelColor(x, y);
            if (c.alpha() < 250) continue;
            navy = navy || (c.blue() > 100 && c.red() < 60);
            gold = gold || (c.red() > 200 && c.blue() < 90);
        }
    EXPECT_TRUE(navy);
    EXPECT_TRUE(gold);
    EXPECT_EQ(argb.pixelColor(0, argb.height() - 1).alpha(), 0);
    EXPECT_EQ(argb.pixelColor(argb.width() - 1, argb.height() - 1).alpha(), 0);
}

TEST(ProgramIcon, IsDrawnAtEverySizeAsked) {
    const QIcon icon = ProgramIcon();
    for (int side : {16, 32, 48, 256}) {
        SCOPED_TRACE(side);
        const QPixmap pm = icon.pixmap(side, side);
        EXPECT_EQ(pm.size(), QSize(side, side));
        expectIcon(pm.toImage());
    }
    // A screen of twice the density gets twice the pixels, not a blurred copy.
    const QPixmap sharp = ProgramIconPixmap(64, 2.0);
    EXPECT_EQ(sharp.size(), QSize(128, 128));
    EXPECT_EQ(sharp.deviceIndependentSize(), QSizeF(64, 64));
    expectIcon(sharp.toImage());
}

class PictureBoxTest : public SessionDefaultsTest {};

TEST_F(PictureBoxTest, TheLanguageAndAboutScreensShowTheIcon) {
    const auto language = std::make_unique<frmLanguageSelect>();
    const auto about = std::make_unique<frmAbout>();
    for (const QLabel* box : {language->imgImage1, about->imgIcon}) {
        SCOPED_TRACE(box->objectName().toStdString());
        expectIcon(box->pixmap().toImage());
    }
}

}  // namespace
}  // namespace koru::test
