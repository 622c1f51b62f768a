// The fonts that the Windows setup installs beside the programs.
#pragma once

#include <QString>
#include <QStringList>

namespace ShippedFonts {

// The folder the setup puts them in: fonts\ below the programs' folder.
QString folder();

// Makes every font file of folder() available to the application that
// exists now, so that the report's face (NanumBarunGothic) is found on a
// desk that has not installed it; returns the families added. Does nothing
// and returns none except on Windows, where the system's fonts are all Qt
// asks for: elsewhere the fonts are the system's packages (fonts-nanum).
QStringList add();

} // namespace ShippedFonts
