#pragma once
// What the window tests of the three programs share: a window's design table
// and the check of a widget against its entry, and the engineer's hands on
// the window on the offscreen platform: finding an element by name, reading
// its text, typing over a box, clicking a button, reading the status line and
// following the focus on Tab. Header-only, for test programs that link Qt Test.

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFont>
#include <QGlyphRun>
#include <QGroupBox>
#include <QImage>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPalette>
#include <QPlainTextEdit>
#include <QRawFont>
#include <QRect>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSize>
#include <QStatusBar>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTextLayout>
#include <QTimer>

#include <cstdlib>
#include <span>
#include <utility>
#include <vector>

#include "common/gui/offscreen_screens.h"
#include "common/gui/twips.h"
#include "common/gui/window_parts.h"

#include <memory>

namespace walls::gui::testing {

// A QString of a UTF-8 text: the design tables hold their Chinese texts so.
inline QString Q(const char* utf8) { return QString::fromUtf8(utf8); }

// The text a widget shows: a box's text, a list's current text, a report
// box's text, a label's or a button's caption, a frame's title.
inline QString TextOf(const QWidget* widget) {
    if (auto* edit = qobject_cast<const QLineEdit*>(widget)) return edit->text();
    if (auto* combo = qobject_cast<const QComboBox*>(widget)) return combo->currentText();
    if (auto* box = qobject_cast<const QPlainTextEdit*>(widget)) return box->toPlainText();
    if (auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
    if (auto* frame = qobject_cast<const QGroupBox*>(widget)) return frame->title();
    if (auto* button = qobject_cast<const QAbstractButton*>(widget)) return button->text();
    return QStringLiteral("<no text>");
}

// The widget of class T named so below root. A test cannot go on without
// it, so a missing one ends the test program.
template <typename T = QWidget>
T* FindChild(const QObject* root, const char* name) {
    T* widget = root->findChild<T*>(Q(name));
    if (widget == nullptr) qFatal("no %s named %s", T::staticMetaObject.className(), name);
    return widget;
}

// One element of a window design.
struct DesignElement {
    const char* name;
    const char* parent;
    const char* kind;  // the widget class
    int place[4];      // left, top, width, height in twips, in the parent
    const char* text;  // design text or caption at start; nullptr for the picture box
};

// The element's place in pixels, in its parent.
inline QRect DesignedRect(const DesignElement& e) {
    return QRect(TwipsToPixels(e.place[0]), TwipsToPixels(e.place[1]), TwipsToPixels(e.place[2]),
                 TwipsToPixels(e.place[3]));
}

// The places of the design's elements below root as they stand, all but the
// one named: what a change of the window's size leaves where it was.
inline std::vector<std::pair<const char*, QRect>> PlacesOfAllBut(const QObject* root,
                                                                 std::span<const DesignElement> design,
                                                                 const char* but) {
    std::vector<std::pair<const char*, QRect>> places;
    for (const DesignElement& e : design) {
        if (QByteArray(e.name) != but) places.emplace_back(e.name, FindChild(root, e.name)->geometry());
    }
    return places;
}

// How a widget's geometry answers its designed place: exactly, or, for a
// note label that keeps its place and width, grown downward to hold two
// lines of its font.
enum class DesignedPlace { kExact, kGrownToTwoLines };

// Checks a widget against its element of the design: its class, its parent,
// its place and, where the design gives one, its text. A failed check is
// recorded and ends this check; the caller reads QTest::currentTestFailed().
inline void CheckAgainstDesign(const QWidget* widget, const DesignElement& e,
                               DesignedPlace place = DesignedPlace::kExact) {
    const QString where = Q(e.name);
    QVERIFY2(widget->inherits(e.kind), qPrintable(where + " is a " + widget->metaObject()->className()));
    QCOMPARE(widget->parentWidget()->objectName(), Q(e.parent));
    const QRect designed = DesignedRect(e);
    if (place == DesignedPlace::kGrownToTwoLines) {
        QCOMPARE(widget->pos(), designed.topLeft());
        QCOMPARE(widget->width(), designed.width());
        QVERIFY(widget->height() >= 2 * widget->fontMetrics().lineSpacing());
    } else {
        QVERIFY2(widget->geometry() == designed, qPrintable(where + QStringLiteral(" at %1,%2 %3x%4")
                                                                        .arg(widget->x())
                                                                        .arg(widget->y())
                                                                        .arg(widget->width())
                                                                        .arg(widget->height())));
    }
    if (e.text != nullptr) QVERIFY2(TextOf(widget) == Q(e.text), qPrintable(where + ": [" + TextOf(widget) + "]"));
}

// A main window of one size as designed: named Form1, with its title and
// its icon and its client area at the designed size; no maximise button,
// a close button, and a size the engineer cannot change; the status bar
// shown below the client area.
inline void CheckFixedSizeWindow(const QMainWindow* window, const QString& title, QSize clientSize) {
    QCOMPARE(window->objectName(), QStringLiteral("Form1"));
    QCOMPARE(window->windowTitle(), title);
    QCOMPARE(ClientArea(window)->size(), clientSize);
    QVERIFY(!window->windowIcon().isNull());
    QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(window->windowFlags() & Qt::WindowCloseButtonHint);
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QVERIFY(window->statusBar()->isVisible());
    QVERIFY(window->statusBar()->geometry().top() >= window->centralWidget()->geometry().bottom());
}

// The screen of that name among those the test programs get from
// UseDesktopOffscreenScreens (a test class calls it in its initMain()).
inline QScreen* ScreenNamed(const QString& name) {
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == name) return screen;
    }
    qFatal("no screen named %s; the test class's initMain() gives the desktop screens", qPrintable(name));
}

// A window opened as the program opens it, on that screen.
template <typename Window>
std::unique_ptr<Window> OpenOnScreen(const QString& screenName) {
    auto window = std::make_unique<Window>();
    QScreen* const screen = ScreenNamed(screenName);
    window->setScreen(screen);
    window->move(screen->availableGeometry().topLeft() + QPoint(40, 40));
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get())) qFatal("the window did not show");
    return window;
}

// The scroll area that holds the window's client area.
inline QScrollArea* ClientScrollArea(const QMainWindow* window) {
    auto* scroll = qobject_cast<QScrollArea*>(window->centralWidget());
    if (scroll == nullptr || scroll->widget() != ClientArea(window)) qFatal("the client area is in no scroll area");
    return scroll;
}

// The part of the widget that the engineer sees without scrolling: its
// rectangle within the scroll area's viewport, cut to the viewport.
inline QRect InView(const QMainWindow* window, const QWidget* widget) {
    QWidget* const viewport = ClientScrollArea(window)->viewport();
    return QRect(widget->mapTo(viewport, QPoint(0, 0)), widget->size()) & viewport->rect();
}

// The window stands inside its screen's available area and shows every
// shown element of its client area whole, with no scroll bar, above the
// status bar.
inline void CheckEveryElementInView(const QMainWindow* window) {
    QVERIFY(window->screen()->availableGeometry().contains(window->frameGeometry()));
    const QScrollArea* scroll = ClientScrollArea(window);
    QVERIFY(!scroll->horizontalScrollBar()->isVisible());
    QVERIFY(!scroll->verticalScrollBar()->isVisible());
    for (const QWidget* widget : ClientArea(window)->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(window)) continue;
        QVERIFY2(InView(window, widget).size() == widget->size(), qPrintable(widget->objectName()));
    }
    QVERIFY(window->statusBar()->isVisible());
    QVERIFY(window->statusBar()->geometry().top() > scroll->geometry().bottom());
}

// The window, larger than its screen's available area, stands inside that
// area; its client area scrolls, so that the engineer reaches `farElement`,
// which is out of view at first.
inline void CheckClientAreaScrolls(const QMainWindow* window, QWidget* farElement) {
    QVERIFY(window->screen()->availableGeometry().contains(window->frameGeometry()));
    QScrollArea* const scroll = ClientScrollArea(window);
    QVERIFY(scroll->horizontalScrollBar()->isVisible() || scroll->verticalScrollBar()->isVisible());
    QVERIFY(InView(window, farElement).size() != farElement->size());
    const QRect place(farElement->mapTo(ClientArea(window), QPoint(0, 0)), farElement->size());
    scroll->ensureVisible(place.center().x(), place.center().y(), place.width() / 2 + 1, place.height() / 2 + 1);
    QApplication::processEvents();
    QCOMPARE(InView(window, farElement).size(), farElement->size());
    QVERIFY(window->statusBar()->isVisible());
    QVERIFY(window->statusBar()->geometry().top() > scroll->geometry().bottom());
}

// The report box: its lines shown as they are, unwrapped, with both scroll
// bars, and open to the engineer's edits.
inline void CheckReportBoxAsDesigned(const QPlainTextEdit* report) {
    QCOMPARE(report->lineWrapMode(), QPlainTextEdit::NoWrap);
    QCOMPARE(report->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(report->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QVERIFY(!report->isReadOnly());
}

// The family that draws a character in a font, or nothing when no font of
// the families draws it.
inline QString FamilyDrawing(const QFont& font, char32_t character) {
    QTextLayout layout(QString::fromUcs4(&character, 1), font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    if (runs.size() != 1 || runs.first().glyphIndexes().size() != 1 || runs.first().glyphIndexes().first() == 0) {
        return {};
    }
    return runs.first().rawFont().familyName();
}

// How many pixels of the image have a colour that passes the test.
template <typename ColourTest>
int CountPixels(const QImage& image, ColourTest test) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) count += test(image.pixelColor(x, y)) ? 1 : 0;
    }
    return count;
}

// The grey in which a window draws the boxes that an earlier press wrote
// after a press that stopped.
inline const QColor kGreyedText{128, 128, 128};

// The colour in which a box, report box or label draws its text as it
// stands: in the colour group of its state (disabled, or in the active
// window or not).
inline QColor TextColour(const QWidget* widget) {
    const QPalette::ColorGroup group = !widget->isEnabled()       ? QPalette::Disabled
                                       : widget->isActiveWindow() ? QPalette::Active
                                                                  : QPalette::Inactive;
    const QPalette::ColorRole role = qobject_cast<const QLabel*>(widget) ? QPalette::WindowText : QPalette::Text;
    return widget->palette().color(group, role);
}

// How many pixels of the widget as drawn lie within tolerance of the colour
// in each of red, green and blue. A glyph's edge blends its colour with the
// background, so its inside alone has the colour itself.
inline int PixelsNear(QWidget* widget, const QColor& colour, int tolerance) {
    return CountPixels(widget->grab().toImage(), [&](const QColor& c) {
        return std::abs(c.red() - colour.red()) <= tolerance && std::abs(c.green() - colour.green()) <= tolerance &&
               std::abs(c.blue() - colour.blue()) <= tolerance;
    });
}

// Pixels of black text and of greyed text in the widget as drawn.
inline int BlackTextPixels(QWidget* widget) { return PixelsNear(widget, Qt::black, 80); }
inline int GreyedTextPixels(QWidget* widget) { return PixelsNear(widget, kGreyedText, 8); }

// Types a text as the engineer does: Latin characters on the keyboard,
// Chinese ones through the input method, which commits them to the widget.
inline void TypeText(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClicks(widget, QString(c));
        } else {
            QInputMethodEvent commit;
            commit.setCommitString(QString(c));
            QApplication::sendEvent(widget, &commit);
        }
    }
}

// Opens the context menu of a text box with the mouse and chooses the
// action of that object name ("edit-copy") once the menu shows; whether it
// was chosen (the menu did not show, or lacks the action, or it is disabled).
inline bool ChooseFromContextMenu(QAbstractScrollArea* box, const QString& action) {
    bool chosen = false;
    QTimer::singleShot(0, box, [&chosen, action] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QAction* item = menu != nullptr ? menu->findChild<QAction*>(action) : nullptr;
        if (item == nullptr || !item->isEnabled()) return;
        item->trigger();
        menu->close();
        chosen = true;
    });
    const QPoint at(20, 10);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, box->viewport()->mapToGlobal(at));
    QApplication::sendEvent(box->viewport(), &event);
    for (int i = 0; i < 100 && !chosen; ++i) QTest::qWait(10);
    return chosen && QApplication::activePopupWidget() == nullptr;
}

// The engineer at a program's main window: a window test class derives
// from it (after QObject) and opens the window in init(), deletes it in
// cleanup().
template <typename Window>
class WindowDriver {
protected:
    // Opens the window as the program does, waits until it is drawn and
    // makes it the active window.
    void OpenWindow() {
        window_ = new Window;
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_));
        QApplication::setActiveWindow(window_);
    }
    void DeleteWindow() {
        delete window_;
        window_ = nullptr;
    }

    template <typename T = QWidget>
    T* Find(const char* name) const {
        return FindChild<T>(window_, name);
    }
    QString Text(const char* name) const { return TextOf(Find(name)); }
    // What the engineer does to type over a box, or over the text of an
    // editable list: select its text, type.
    void TypeInto(const char* name, const QString& text) {
        QWidget* box = Find(name);
        if (auto* combo = qobject_cast<QComboBox*>(box)) box = combo->lineEdit();
        if (qobject_cast<QLineEdit*>(box) == nullptr) qFatal("%s takes no typing", name);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty()) {
            QTest::keyClick(box, Qt::Key_Delete);
        } else {
            TypeText(box, text);
        }
    }
    void Click(const char* name) { QTest::mouseClick(Find<QAbstractButton>(name), Qt::LeftButton); }
    QString Status() const { return window_->statusBar()->currentMessage(); }
    // The focus moving on Tab from the picture box until it comes back.
    QStringList TabCycle() {
        auto* first = Find("Picture1");
        first->setFocus();
        QStringList order{first->objectName()};
        for (int i = 0; i < 100; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* now = QApplication::focusWidget();
            if (now == first) break;
            // An editable list's own line edit stands for the list.
            if (now != nullptr && qobject_cast<QComboBox*>(now->parentWidget())) now = now->parentWidget();
            order.append(now ? now->objectName() : QStringLiteral("<none>"));
        }
        return order;
    }

    Window* window_ = nullptr;
};

}  // namespace walls::gui::testing
