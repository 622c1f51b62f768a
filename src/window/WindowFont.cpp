#include "WindowFont.h"

#include <QStringList>

namespace {

// NanumGothic (fonts-nanum) is closest to Gulim in width and weight; Noto
// Sans CJK KR (fonts-noto-cjk) is the second choice where only that is
// installed. Where Gulim exists, it is used and these are not asked.
void installSubstitutes() {
    static const bool installed = [] {
        QFont::insertSubstitutions(WindowFont::family(),
                                   {QStringLiteral("NanumGothic"), QStringLiteral("나눔고딕"),
                                    QStringLiteral("Noto Sans CJK KR")});
        return true;
    }();
    Q_UNUSED(installed);
}

QFont face() {
    installSubstitutes();
    return QFont(WindowFont::family());
}

} // namespace

QString WindowFont::family() {
    return QStringLiteral("굴림");
}

QFont WindowFont::pixels(int pixelSize, bool bold) {
    QFont font = face();
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QFont WindowFont::points(int pointSize, bool bold) {
    QFont font = face();
    font.setPointSize(pointSize);
    font.setBold(bold);
    return font;
}
