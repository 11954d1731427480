#pragma once
// The program's icon: a shield with a K. Drawn from paths rather than read from an image file,
// so it is sharp at every size and needs no image plug-in.

#include <QIcon>
#include <QPixmap>

namespace koru {

QIcon ProgramIcon();
// The icon for a picture box of the given side, in device pixels of the box's screen.
QPixmap ProgramIconPixmap(int side, qreal devicePixelRatio);

}  // namespace koru
