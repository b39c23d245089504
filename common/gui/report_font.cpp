#include "common/gui/report_font.h"

#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QStringList>
#include <QWidget>

// The font lives in a resource compiled into an object library that ends up in
// a static library; nothing in the program names its registration function,
// so the linker would drop it. Naming it here keeps it in and registers it.
// Q_INIT_RESOURCE must be used outside any namespace.
static void InitReportFontResource() { Q_INIT_RESOURCE(report_font); }

namespace walls::gui {

namespace {

const QString kReportFontPath = QStringLiteral(":/fonts/WallReportSymbols.ttf");

// The CJK fonts that the setup installs; they draw whatever the report font
// and the requested CJK family do not.
const QString kInstalledCjkSans = QStringLiteral("Noto Sans CJK SC");
const QString kInstalledCjkSerif = QStringLiteral("Noto Serif CJK SC");

QString RegisterReportFont() {
    InitReportFontResource();
    const int id = QFontDatabase::addApplicationFont(kReportFontPath);
    if (id < 0) return {};
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    return families.isEmpty() ? QString() : families.first();
}

}  // namespace

QString LoadReportFont() {
    // Registered once for the life of the application; an empty name means the
    // font could not be registered, and the texts fall back to the CJK fonts.
    static const QString family = RegisterReportFont();
    return family;
}

QString DesignFontStandIn() { return QStringLiteral("Noto Sans Mono CJK SC"); }

void SubstituteDesignFonts() {
    for (const QString& designFamily : {QStringLiteral("宋体"), QStringLiteral("新宋体")}) {
        QFont::insertSubstitution(designFamily, DesignFontStandIn());
    }
    QFont::insertSubstitution(QStringLiteral("楷体_GB2312"), kInstalledCjkSerif);
}

QFont ReportFont(const QFont& base, const QString& cjkFamily) {
    QStringList families;
    for (const QString& family : {LoadReportFont(), cjkFamily, kInstalledCjkSans, kInstalledCjkSerif}) {
        if (!family.isEmpty() && !families.contains(family)) families.append(family);
    }
    QFont font(base);
    font.setFamilies(families);
    return font;
}

void UseReportFont(QWidget* widget, const QString& cjkFamily) {
    widget->setFont(ReportFont(widget->font(), cjkFamily));
}

void UseReportFontFromFirstChange(QPlainTextEdit* box, const QString& cjkFamily) {
    QObject::connect(
        box, &QPlainTextEdit::textChanged, box, [box, cjkFamily] { UseReportFont(box, cjkFamily); },
        Qt::SingleShotConnection);
}

}  // namespace walls::gui
