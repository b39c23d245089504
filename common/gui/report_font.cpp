#include "common/gui/report_font.h"

#include <fontconfig/fontconfig.h>

#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QResource>
#include <QStringList>
#include <QWidget>

// The font lives in a resource compiled into an object library that ends up in
// a static library; nothing in the program names its registration function,
// so the linker would drop it. Naming it here keeps it in and registers it.
// Q_INIT_RESOURCE must be used outside any namespace.
static void InitReportFontResource() { Q_INIT_RESOURCE(report_font); }
static void InitDesignFontsResource() { Q_INIT_RESOURCE(design_fonts); }

namespace walls::gui {

namespace {

const QString kReportFontPath = QStringLiteral(":/fonts/WallReportSymbols.ttf");

// The CJK fonts that the setup installs; they draw whatever the report font
// and the requested CJK family do not.
const QString kInstalledCjkSans = QStringLiteral("Noto Sans CJK SC");
const QString kInstalledCjkSerif = QStringLiteral("Noto Serif CJK SC");

// The cuts of the stand-in (regular and bold) and of the serif font.
const QString kDesignFontPaths[] = {QStringLiteral(":/fonts/WallDesignMono-Regular.otf"),
                                    QStringLiteral(":/fonts/WallDesignMono-Bold.otf"),
                                    QStringLiteral(":/fonts/WallDesignSerif-Regular.otf")};
const QString kCompiledDesignFont = QStringLiteral("Wall Design Mono");
const QString kCompiledSerif = QStringLiteral("Wall Design Serif");

// The designs' font names: the stand-in's (regular and bold) and the serif's.
const QString kDesignMonoFamilies[] = {QStringLiteral("宋体"), QStringLiteral("新宋体")};
const QString kDesignSerifFamily = QStringLiteral("楷体_GB2312");

// Registers a font of the resources and returns its family name, empty when
// it could not be registered. A resource stored uncompressed is handed over
// where it lies in the program, without a copy.
QString RegisterResourceFont(const QString& path) {
    const QResource resource(path);
    if (!resource.isValid()) return {};
    const QByteArray data =
        resource.compressionAlgorithm() == QResource::NoCompression
            ? QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), resource.size())
            : resource.uncompressedData();
    const int id = QFontDatabase::addApplicationFontFromData(data);
    if (id < 0) return {};
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    return families.isEmpty() ? QString() : families.first();
}

QString RegisterReportFont() {
    InitReportFontResource();
    return RegisterResourceFont(kReportFontPath);
}

bool RegisterDesignFonts() {
    InitDesignFontsResource();
    bool all = true;
    for (const QString& path : kDesignFontPaths) all = !RegisterResourceFont(path).isEmpty() && all;
    return all;
}

// The compiled cuts, registered once for the life of the application; when
// they could not be, the installed fonts draw everything.
bool DesignFontsRegistered() {
    static const bool registered = RegisterDesignFonts();
    return registered;
}

// What a cut lacks, the installed font it was cut from draws. fontconfig
// chooses the fonts that draw what a font lacks; these rules of this program
// alone put the installed font first among them, for the cuts and for the
// designs' names of them. Qt asks fontconfig for that list only when a text
// has a character the cut lacks: a Qt substitution would have it asked for
// every font and script at once.
bool PreferInstalledFontsAfterTheCuts() {
    static const bool added = [] {
        QByteArray rules = "<?xml version=\"1.0\"?>\n<fontconfig>\n";
        const auto prefer = [&rules](const QString& family, const QString& installed) {
            rules += "<alias><family>" + family.toUtf8() + "</family><prefer><family>" + installed.toUtf8() +
                     "</family></prefer></alias>\n";
        };
        prefer(kCompiledDesignFont, DesignFontStandIn());
        for (const QString& family : kDesignMonoFamilies) prefer(family, DesignFontStandIn());
        prefer(kCompiledSerif, kInstalledCjkSerif);
        prefer(kDesignSerifFamily, kInstalledCjkSerif);
        rules += "</fontconfig>\n";
        FcConfig* const config = FcConfigGetCurrent();
        return config != nullptr &&
               FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(rules.constData()), FcFalse);
    }();
    return added;
}

}  // namespace

QString LoadReportFont() {
    // Registered once for the life of the application; an empty name means the
    // font could not be registered, and the texts fall back to the CJK fonts.
    static const QString family = RegisterReportFont();
    return family;
}

QString DesignFontStandIn() { return QStringLiteral("Noto Sans Mono CJK SC"); }

QString CompiledDesignFont() { return DesignFontsRegistered() ? kCompiledDesignFont : QString(); }

void SubstituteDesignFonts() {
    // The cuts answer to the designs' names themselves, and fontconfig draws
    // what they lack with the installed fonts. Without the cuts or those
    // rules, Qt's substitutions send the designs' names to the installed fonts.
    if (DesignFontsRegistered() && PreferInstalledFontsAfterTheCuts()) return;
    for (const QString& family : kDesignMonoFamilies) QFont::insertSubstitution(family, DesignFontStandIn());
    QFont::insertSubstitution(kDesignSerifFamily, kInstalledCjkSerif);
}

QFont ReportFont(const QFont& base, const QString& cjkFamily) {
    const QString standInCut = cjkFamily == DesignFontStandIn() ? CompiledDesignFont() : QString();
    QStringList families;
    for (const QString& family : {LoadReportFont(), standInCut, cjkFamily, kInstalledCjkSans, kInstalledCjkSerif}) {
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
