#include "platform/qt/composing_line_edit.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QPainter>
#include <QScreen>
#include <QStyleHints>
#include <QTextCharFormat>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <optional>

#include "platform/display.h"
#include "platform/qt/x11.h"
#include "platform/x11/screen.h"

namespace platform::qt {

namespace {

// Where the X server has the window's top-left corner, in root pixels. Under a
// reparenting window manager Qt's own idea of it can stay at the frame's inside
// (0, 0) for a whole run; the server's answer is always the real one (openbox:
// AnswerFieldTest.TheInputMethodIsToldTheFieldWhereTheServerHasItDownToTheTaskbar).
std::optional<QPoint> ServerOrigin(const QWindow& window) {
    xcb_connection_t* c = x11::Connection();
    if (c == nullptr)
        return std::nullopt;  // not on X11: Qt's own mapping is all there is
    const std::optional<platform::x11::Point> origin =
        platform::x11::OriginOnRoot(c, static_cast<uint32_t>(window.winId()));
    if (!origin)
        return std::nullopt;
    return QPoint(origin->x, origin->y);
}

// Root pixels to Qt's logical pixels, as Qt maps its screens (a screen's origin
// stays where the server has it; distances scale).
QPoint ToLogical(const QWindow& window, QPoint native) {
    const qreal nScale = window.devicePixelRatio();
    const QPoint origin = window.screen() ? window.screen()->geometry().topLeft() : QPoint();
    return origin + (native - origin) / nScale;
}

// The taskbar's top edge in logical pixels: the bottom of the work area.
int TaskbarTop() {
    return GetSystemMetrics(SM_CYFULLSCREEN) + GetSystemMetrics(SM_CYCAPTION);
}

// The caret's blink as the platform sets it (XSETTINGS' Net/CursorBlinkTime), read
// before any line edit settled its caret. Qt's line edits take their pace from
// the application's one setting; this text box is the game's only one.
int PlatformFlashTime() {
    static const int nFlashTime = QGuiApplication::styleHints()->cursorFlashTime();
    return nFlashTime;
}

bool MarksSegment(const QInputMethodEvent::Attribute& attribute) {
    if (attribute.type != QInputMethodEvent::TextFormat || attribute.length <= 0)
        return false;
    const QTextCharFormat format = attribute.value.value<QTextFormat>().toCharFormat();
    return format.underlineStyle() != QTextCharFormat::NoUnderline ||
           format.hasProperty(QTextFormat::BackgroundBrush);
}

}  // namespace

ComposingLineEdit::ComposingLineEdit(QWidget* parent) : QLineEdit(parent) {
    PlatformFlashTime();
    window()->installEventFilter(this);  // the form: its moves and mappings
    caretSettles_.setSingleShot(true);
    caretSettles_.setInterval(kCaretBlinksForMs);
    connect(&caretSettles_, &QTimer::timeout, this, &ComposingLineEdit::SettleCaret);
}

ComposingLineEdit::~ComposingLineEdit() {
    QGuiApplication::styleHints()->setCursorFlashTime(PlatformFlashTime());
}

void ComposingLineEdit::KeepCaretBlinking() {
    QStyleHints* hints = QGuiApplication::styleHints();
    if (hints->cursorFlashTime() != PlatformFlashTime())
        hints->setCursorFlashTime(PlatformFlashTime());
    caretSettles_.start();
}

void ComposingLineEdit::SettleCaret() {
    // A flash time of 0 stops the blink with the caret shown.
    if (hasFocus())
        QGuiApplication::styleHints()->setCursorFlashTime(0);
}

void ComposingLineEdit::RefreshInputMethodArea() {
    realOrigin_.reset();
    if (hasFocus())
        QGuiApplication::inputMethod()->update(Qt::ImCursorRectangle);
}

QVariant ComposingLineEdit::inputMethodQuery(Qt::InputMethodQuery query) const {
    QVariant value = QLineEdit::inputMethodQuery(query);
    if (query == Qt::ImCursorRectangle && value.toRect().isValid())
        return InputMethodArea(value.toRect());
    return value;
}

bool ComposingLineEdit::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::Move:  // a ConfigureNotify that Qt took for a move, real or not
        case QEvent::Show:
        case QEvent::WinIdChange:
            realOrigin_.reset();
            break;
        default:
            break;
    }
    return QLineEdit::eventFilter(watched, event);
}

QPoint ComposingLineEdit::RealOrigin() const {
    const QWindow* window = this->window()->windowHandle();
    const QPoint believed = window->mapToGlobal(QPoint(0, 0));
    if (!realOrigin_) {
        const std::optional<QPoint> server = ServerOrigin(*window);
        if (!server)
            return believed;  // asked again next time
        realOrigin_ = ToLogical(*window, *server);
    }
    return *realOrigin_;
}

QRect ComposingLineEdit::InputMethodArea(QRect caret) const {
    const QWindow* window = this->window()->windowHandle();
    if (window == nullptr)
        return caret;
    // The input method adds Qt's idea of the window's place; make up the difference.
    const QPoint believed = window->mapToGlobal(QPoint(0, 0));
    const QPoint real = RealOrigin();
    const int nFieldTop = real.y() + mapTo(this->window(), QPoint(0, 0)).y();

    QRect area = caret;
    area.setTop(0);
    area.setBottom(std::max(height(), TaskbarTop() - nFieldTop) - 1);
    return area.translated(real - believed);
}

void ComposingLineEdit::inputMethodEvent(QInputMethodEvent* event) {
    sPreedit_ = event->preeditString();
    nPreeditCursor_ = static_cast<int>(sPreedit_.size());
    segments_.clear();
    for (const QInputMethodEvent::Attribute& attribute : event->attributes()) {
        if (attribute.type == QInputMethodEvent::Cursor)
            nPreeditCursor_ = std::clamp(attribute.start, 0, static_cast<int>(sPreedit_.size()));
        else if (MarksSegment(attribute))
            segments_.emplace_back(attribute.start, attribute.start + attribute.length);
    }
    std::sort(segments_.begin(), segments_.end());
    if (segments_.empty() && !sPreedit_.isEmpty())
        segments_.emplace_back(0, static_cast<int>(sPreedit_.size()));
    QLineEdit::inputMethodEvent(event);
    update();
    KeepCaretBlinking();
}

int ComposingLineEdit::PreeditLeft() const {
    // Qt's caret rectangle is centred on the caret, which stands inside the
    // preedit at the input method's cursor.
    const QRect caret = cursorRect();
    const int nCaretX = caret.x() + caret.width() / 2;
    return nCaretX - fontMetrics().horizontalAdvance(sPreedit_.left(nPreeditCursor_));
}

// The font's own underline falls below a field this short; the composition is
// underlined on the field's last pixel row instead, one line a segment, with a
// one-pixel gap between segments.
void ComposingLineEdit::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    if (sPreedit_.isEmpty())
        return;
    QPainter painter(this);
    painter.setClipRect(contentsRect());
    painter.setPen(palette().color(QPalette::Text));
    const QFontMetrics metrics = fontMetrics();
    const int nLeft = PreeditLeft();
    const int nRow = height() - 1;
    for (const auto& [nFrom, nTo] : segments_) {
        const int nStart = nLeft + metrics.horizontalAdvance(sPreedit_.left(nFrom));
        const int nEnd = nLeft + metrics.horizontalAdvance(sPreedit_.left(nTo)) - 2;
        if (nEnd >= nStart)
            painter.drawLine(nStart, nRow, nEnd, nRow);
    }
}

void ComposingLineEdit::focusInEvent(QFocusEvent* event) {
    KeepCaretBlinking();  // before Qt starts the blink for the focus
    QLineEdit::focusInEvent(event);
    RefreshInputMethodArea();
}

void ComposingLineEdit::keyPressEvent(QKeyEvent* event) {
    KeepCaretBlinking();
    QLineEdit::keyPressEvent(event);
}

void ComposingLineEdit::mousePressEvent(QMouseEvent* event) {
    KeepCaretBlinking();
    QLineEdit::mousePressEvent(event);
}

}  // namespace platform::qt
