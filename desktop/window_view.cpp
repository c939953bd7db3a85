// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/window_view.hpp"

#include "desktop/accessibility/accessible_controls.hpp"
#include "desktop/accessibility/accessible_names.hpp"
#include "desktop/accessibility/announcer.hpp"
#include "desktop/assets.hpp"
#include "desktop/caption_fit.hpp"
#include "desktop/caption_label.hpp"
#include "desktop/focus_ring.hpp"
#include "desktop/frame_watch.hpp"
#include "desktop/hand_cursor.hpp"
#include "desktop/media/media_module.hpp"
#include "desktop/picture_cache.hpp"
#include "desktop/picture_widget.hpp"
#include "desktop/scale.hpp"
#include "desktop/scaled_style.hpp"
#include "desktop/shown_words.hpp"
#include "desktop/text_script.hpp"
#include "platform/hit_test.hpp"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QWheelEvent>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

namespace kite {

namespace {

QRect pixelRect(const Rect& r)
{
    return {r.left / twipsPerPixel, r.top / twipsPerPixel, r.width / twipsPerPixel,
            r.height / twipsPerPixel};
}

// A picture whose words a player must read has an English drawing beside
// it, named with ".en" before ".svg"; the others are drawn for every reader.
QString pictureFile(const WindowModel& window, const ControlView& c)
{
    if (c.picture.empty())
        return QString();
    const QString name =
        QString("pictures/%1/%2")
            .arg(QString::fromStdString(window.name), QString::fromStdString(c.picture));
    if (shownLanguage() == Language::English)
        if (const QString english = assetFile(name + ".en.svg"); !english.isEmpty())
            return english;
    return assetFile(name + ".svg");
}

bool framed(const ControlView& c)
{
    return c.kind == ControlKind::PictureBox && c.border;
}

// Widgets sit inside their container's widget: their place is counted from it.
QRect placeInContainer(const WindowModel& window, const ControlView& c)
{
    Rect r = c.rect;
    if (c.container >= 0) {
        const Rect& outer = window.controls[static_cast<std::size_t>(c.container)].rect;
        r.left -= outer.left;
        r.top -= outer.top;
    }
    return pixelRect(r);
}

// The text a box shows besides the original under it, and the font the
// original was set for.
const char* const boxTextProperty = "kiteBoxText";
const char* const originalFontProperty = "kiteOriginalFont";

QString fromModel(QString text)
{
    // The model joins lines with CR LF; Qt wants LF.
    return text.replace("\r\n", "\n");
}

// The mark that says the story moves on by itself.
// The catalogue's shorter form of a control's caption; empty: none.
QString shortCaption(const ControlView& c)
{
    return fromModel(QString::fromStdString(sayShortIn(shownLanguage(), c.words.text)));
}

// Where a button's or an option's style draws its caption.
QSizeF captionRoom(const QAbstractButton& button)
{
    if (const auto* option = qobject_cast<const QRadioButton*>(&button)) {
        QStyleOptionButton style;
        style.initFrom(option);
        return button.style()
            ->subElementRect(QStyle::SE_RadioButtonContents, &style, option)
            .size();
    }
    QStyleOptionButton style;
    style.initFrom(&button);
    const int margin = button.style()->pixelMetric(QStyle::PM_ButtonMargin, &style, &button);
    const QSize contents =
        button.style()->subElementRect(QStyle::SE_PushButtonContents, &style, &button).size();
    return QSizeF(contents.width() - margin, contents.height());
}

}  // namespace

WindowView::WindowView(Form& form, Callbacks callbacks)
    : form_(&form),
      callbacks_(std::move(callbacks))
{
    installAccessibleControls();
    setAttribute(Qt::WA_DeleteOnClose, false);
    // The canvas covers the window, and in fullscreen paintEvent fills the
    // bands around it: the window's own background would only be painted
    // over, a whole screen of it at every frame.
    setAttribute(Qt::WA_OpaquePaintEvent);
    const WindowModel window = viewModel(form);
    design_ = QSize(window.width / twipsPerPixel, window.height / twipsPerPixel);
    setWindowTitle(shownWords(window.title, window.titlePhrase));
    setFixedSize(contentPixels());
    canvas_ = new QWidget(this);
    // A video playing in the window finds the design by name and follows it.
    canvas_->setObjectName(canvasWidgetName);
    canvas_->setProperty(canvasScaleProperty, shownScale_);
    canvas_->setAutoFillBackground(true);
    canvas_->setGeometry(QRect(QPoint(0, 0), contentPixels()));
    // Made after the canvas, so it outlives the controls that use it.
    style_ = new ScaledStyle;
    style_->setParent(this);

    // Containers come before their children in the model.
    for (const ControlView& v : window.controls) {
        Control* c = form.controls()[static_cast<std::size_t>(v.index)];
        QWidget* parent = v.container >= 0 ? widgets_.at(c->container) : canvas_;
        QWidget* widget = makeWidget(window, v, *c, parent);
        // A style is not inherited: the scroll bars and the viewport inside
        // a text box need it too.
        widget->setStyle(style_);
        for (QWidget* part : widget->findChildren<QWidget*>())
            part->setStyle(style_);
        // Focus moves only with Tab: a click must not leave a control
        // focused, or Space would press it instead of 继续.
        widget->setFocusPolicy(Qt::NoFocus);
        if (auto* text = qobject_cast<QPlainTextEdit*>(widget)) {
            // A text to read: Tab reaches it and a screen reader may focus
            // it; the keys of play keep their meaning while it has focus.
            text->setFocusPolicy(Qt::TabFocus);
            text->installEventFilter(this);
        }
        baseFonts_[widget] = widget->font();
        widgets_[c] = widget;
    }
    ring_ = new FocusRing(canvas_);
    if (panel_)
        announcer_ = new Announcer(canvas_);

    // Story players expect Enter to move the scene on; F3 stops a video.
    for (const auto& [sequence, code] : {std::pair{QKeySequence(Qt::Key_Return), keyEnter},
                                         std::pair{QKeySequence(Qt::Key_Enter), keyEnter},
                                         std::pair{QKeySequence(Qt::Key_F3), keyF3}}) {
        auto* shortcut = new QShortcut(sequence, this);
        const int keyCode = code;
        connect(shortcut, &QShortcut::activated, this, [this, keyCode] {
            if (form_ && callbacks_.key)
                callbacks_.key(*form_, keyCode);
        });
    }
    sync();
}

WindowView::~WindowView() = default;

QWidget* WindowView::makeWidget(const WindowModel& window, const ControlView& c, Control& control,
                                QWidget* parent)
{
    auto forward = [this, &control] {
        if (form_ && callbacks_.click)
            callbacks_.click(*form_, control);
    };
    const QString text = fromModel(shownWords(c.text, c.words.text));
    QWidget* widget = makeWidgetOfKind(window, c, parent, text, forward);
    if (widget && !c.font.empty()) {
        QFont font = widget->font();
        font.setFamilies({QString::fromStdString(c.font), chineseFamily(shownScript())});
        widget->setFont(font);
    }
    return widget;
}

QWidget* WindowView::makeWidgetOfKind(const WindowModel& window, const ControlView& c,
                                      QWidget* parent, const QString& text,
                                      const std::function<void()>& forward)
{
    switch (c.kind) {
    case ControlKind::Button: {
        auto* button = new QPushButton(text, parent);
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, forward);
        return button;
    }
    case ControlKind::Option: {
        auto* option = new QRadioButton(text, parent);
        // The model decides which option is selected.
        option->setAutoExclusive(false);
        connect(option, &QRadioButton::clicked, this, forward);
        return option;
    }
    case ControlKind::Frame: return new QGroupBox(text, parent);
    case ControlKind::Label: {
        auto* label = new CaptionLabel(text, parent);
        label->setWordWrap(c.rect.height > 20 * twipsPerPixel);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    }
    case ControlKind::TextBox: {
        auto* box = new QPlainTextEdit(parent);
        box->setReadOnly(true);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // A box of one or two lines has no room for a scroll bar.
        if (c.rect.height < 40 * twipsPerPixel)
            box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        if (c.role == ControlRole::MessagePanel) {
            // The message panel: its texts are reported from sync(), the
            // first one included.
            panel_ = box;
            box->viewport()->installEventFilter(this);
        } else {
            box->setPlainText(text);
        }
        return box;
    }
    case ControlKind::PictureBox:
    case ControlKind::Image: {
        auto* picture = new PictureWidget(pictureFile(window, c), QString::fromStdString(c.name),
                                          framed(c), parent);
        picture->onClick = forward;
        picture->clickable = c.handPointer;
        if (!c.tooltip.empty())
            picture->setToolTip(shownWords(c.tooltip, c.words.tooltip));
        if (c.handPointer)
            picture->setCursor(handCursor(1.0, devicePixelRatioF()));
        return picture;
    }
    case ControlKind::Timer: break;
    }
    return nullptr;
}

QWidget* WindowView::widgetFor(const Control& control) const
{
    const auto it = widgets_.find(&control);
    return it == widgets_.end() ? nullptr : it->second;
}

void WindowView::sync()
{
    if (!form_)
        return;
    const WindowModel window = viewModel(*form_);
    setWindowTitle(shownWords(window.title, window.titlePhrase));
    if (const QString name = accessibleWindowName(window); accessibleName() != name)
        setAccessibleName(name);
    // Answers side by side read alike: when one of them only fits in its
    // short form ("Y"), its neighbours take theirs too ("N", not "No").
    struct Answer {
        QRadioButton* option;
        QString shorter;
    };
    std::map<QWidget*, std::vector<Answer>> answers;
    std::set<QWidget*> shortened;
    for (const ControlView& c : window.controls) {
        QWidget* widget = widgets_.at(form_->controls()[static_cast<std::size_t>(c.index)]);
        widget->setGeometry(scaledRect(placeInContainer(window, c), shownScale_));
        widget->setEnabled(c.enabled);
        const QString text = fromModel(shownWords(c.text, c.words.text));
        if (auto* caption = qobject_cast<QAbstractButton*>(widget)) {
            if (shownLanguage() == Language::English) {
                const QString shorter = shortCaption(c);
                const bool cut = fitWords(*caption, text, shorter);
                if (auto* option = qobject_cast<QRadioButton*>(widget);
                    option && !shorter.isEmpty()) {
                    answers[option->parentWidget()].push_back({option, shorter});
                    if (cut)
                        shortened.insert(option->parentWidget());
                }
            } else {
                if (caption->text() != text)
                    caption->setText(text);
                fitCaption(*caption, text);
            }
        }
        if (auto* option = qobject_cast<QRadioButton*>(widget))
            option->setChecked(c.value);
        if (auto* frame = qobject_cast<QGroupBox*>(widget); frame && frame->title() != text)
            frame->setTitle(text);
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            if (shownLanguage() == Language::English)
                fitWords(*label, text, shortCaption(c));
            else if (label->text() != text)
                label->setText(text);
        }
        if (auto* box = qobject_cast<QPlainTextEdit*>(widget))
            showBoxText(*box, text, box == panel_ ? originalUnder(c.text, c.words.text) : QString(),
                        window);
        updateAccessibleName(*widget, c);
        // Painting order, bottom first: raising each in turn stacks them.
        widget->raise();
        widget->setVisible(c.visible);
    }
    for (QWidget* parent : shortened)
        for (const Answer& answer : answers[parent])
            fitWords(*answer.option, answer.shorter, answer.shorter);
    placeAutoMark();
    ring_->follow(shownScale_);
}

void WindowView::showBoxText(QPlainTextEdit& box, const QString& text, const QString& original,
                             const WindowModel& window)
{
    const QString full = original.isEmpty() ? text : text + '\n' + original;
    // The original's type follows the panel's at every scale.
    const QString font = original.isEmpty() ? QString() : box.font().toString();
    if (box.toPlainText() == full && box.property(originalFontProperty).toString() == font)
        return;
    box.setProperty(originalFontProperty, font);
    const bool newText = box.property(boxTextProperty).toString() != text;
    box.setProperty(boxTextProperty, text);
    {
        // The original shown or hidden is no new text to read aloud.
        const QSignalBlocker quiet(newText ? nullptr : &box);
        box.setPlainText(text);
    }
    if (!original.isEmpty()) {
        // The original in smaller type under the English, wrapped and
        // scrolled with it as the panel's text is.
        const QSignalBlocker quiet(&box);
        QTextCursor end(box.document());
        end.movePosition(QTextCursor::End);
        end.insertBlock();
        QTextCharFormat smaller;
        smaller.setFont(originalFont(box.font()));
        end.insertText(original, smaller);
    }
    if (&box == panel_ && newText)
        announceOnContinue(window, text);
}

// The windows were drawn for two-character captions: a longer one (English)
// that does not fit shrinks, down to a floor, rather than be cut off.
void WindowView::fitCaption(QAbstractButton& button, const QString& text)
{
    constexpr qreal floor = 0.7;
    const auto base = baseFonts_.find(&button);
    if (base == baseFonts_.end() || base->second.pixelSize() > 0 || text.isEmpty())
        return;
    QFont full = base->second;
    full.setPointSizeF(base->second.pointSizeF() * shownScale_);
    // What the button needs besides its words: margins, a radio button's mark.
    const int around =
        button.sizeHint().width() - QFontMetrics(button.font()).horizontalAdvance(button.text());
    const int words = QFontMetrics(full).horizontalAdvance(text);
    const int room = button.width() - around;
    const qreal factor =
        words <= room || words <= 0 ? 1.0 : std::max(floor, static_cast<qreal>(room) / words);
    QFont fitted = full;
    fitted.setPointSizeF(full.pointSizeF() * factor);
    if (button.font() != fitted)
        button.setFont(fitted);
}

// English words in a box drawn for two Chinese characters: on more lines
// where the button is tall enough, smaller down to a floor, else in the
// catalogue's shorter form.
bool WindowView::fitWords(QAbstractButton& button, const QString& text, const QString& shorter)
{
    const FittedCaption fitted =
        kite::fitCaption({text, shorter}, designedFont(button), captionRoom(button), true);
    if (button.font() != fitted.font)
        button.setFont(fitted.font);
    if (button.text() != fitted.text)
        button.setText(fitted.text);
    return !shorter.isEmpty() && fitted.text == shorter && text != shorter;
}

// A label of one line keeps to one; one that wraps gets its lines here, so
// that they break where the words were measured.
void WindowView::fitWords(QLabel& label, const QString& text, const QString& shorter)
{
    const FittedCaption fitted = kite::fitCaption({text, shorter}, designedFont(label),
                                                  label.contentsRect().size(), label.wordWrap());
    if (label.font() != fitted.font)
        label.setFont(fitted.font);
    if (label.text() != fitted.text)
        label.setText(fitted.text);
}

QFont WindowView::designedFont(const QWidget& widget) const
{
    const auto base = baseFonts_.find(const_cast<QWidget*>(&widget));
    if (base == baseFonts_.end())
        return widget.font();
    QFont full = base->second;
    if (full.pixelSize() > 0)
        full.setPixelSize(
            std::max(1, static_cast<int>(std::lround(full.pixelSize() * shownScale_))));
    else
        full.setPointSizeF(full.pointSizeF() * shownScale_);
    return full;
}

void WindowView::announceOnContinue(const WindowModel& window, const QString& text)
{
    // The focus stays on 继续 while the story moves on, and a screen reader
    // speaks what changes on the focused control: the new text becomes its
    // description.
    for (const ControlView& c : window.controls) {
        if (c.role != ControlRole::Continue)
            continue;
        QWidget* button = widgets_.at(form_->controls()[static_cast<std::size_t>(c.index)]);
        if (button->accessibleDescription() != text)
            button->setAccessibleDescription(text);
    }
    // Spoken wherever the focus is, the panel itself included.
    if (announcer_)
        announcer_->announce(text);
}

void WindowView::detach()
{
    form_ = nullptr;
}

QSize WindowView::contentPixels() const
{
    return design_;
}

void WindowView::setScale(double scale)
{
    if (scale <= 0)
        return;
    scale_ = scale;
    layOut();
}

void WindowView::setFullscreen(bool on)
{
    if (fullscreen_ == on)
        return;
    fullscreen_ = on;
    if (!isVisible()) {
        layOut();
        return;
    }
    present();
}

void WindowView::preparePictures(const Form& form, double scale, qreal ratio)
{
    PictureCache& cache = PictureCache::shared();
    const WindowModel window = viewModel(form);
    for (const ControlView& c : window.controls) {
        if (!c.visible || (c.kind != ControlKind::Image && c.kind != ControlKind::PictureBox))
            continue;
        const QString file = pictureFile(window, c);
        const QSize box = scaledRect(pixelRect(c.rect), scale).size();
        if (file.isEmpty() || box.isEmpty())
            continue;
        if (framed(c))
            cache.drawSoonInBox(file, scale, box, ratio);
        else
            cache.drawSoon(file, box * ratio);
    }
}

void WindowView::present()
{
    // What no window shows any more is forgotten once this one is on screen.
    afterNextFrame([] { PictureCache::shared().dropUnused(); });
    layOut();
    if (fullscreen_) {
        showFullScreen();
        // Without a window manager nobody else gives the window the screen.
        if (const QScreen* where = screen())
            setGeometry(where->geometry());
    } else {
        showNormal();
    }
    watchScreen();
}

void WindowView::layOut()
{
    const QSize content = contentPixels();
    if (!fullscreen_) {
        const QSize scaled = scaledRect(QRect(QPoint(0, 0), content), scale_).size();
        setMinimumSize(scaled);
        setMaximumSize(scaled);
        resize(scaled);
        canvas_->setGeometry(QRect(QPoint(0, 0), scaled));
        applyShownScale(scale_);
        return;
    }
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const Letterbox box = letterbox(content, size());
    canvas_->setGeometry(box.placement);
    applyShownScale(box.scale);
}

void WindowView::applyShownScale(double scale)
{
    const bool changed = scale != shownScale_;
    shownScale_ = scale;
    canvas_->setProperty(canvasScaleProperty, scale);
    if (changed) {
        style_->setFactor(scale);
        for (const auto& [widget, base] : baseFonts_) {
            QFont font = base;
            if (base.pixelSize() > 0)
                font.setPixelSize(
                    std::max(1, static_cast<int>(std::lround(base.pixelSize() * scale))));
            else
                font.setPointSizeF(base.pointSizeF() * scale);
            widget->setFont(font);
        }
    }
    const qreal ratio = devicePixelRatioF();
    for (const auto& [control, widget] : widgets_) {
        if (auto* picture = dynamic_cast<PictureWidget*>(widget)) {
            picture->setScale(scale);
            if (control->handPointer)
                picture->setCursor(handCursor(scale, ratio));
        }
        widget->update();
    }
    sync();
}

void WindowView::showScript()
{
    for (auto& [widget, base] : baseFonts_)
        base.setFamilies(shownFamilies(base.families()));
    if (autoMark_)
        autoMark_->setText(shownOwn(T("desktop.auto_mark", "自动")));
    for (const auto& [control, widget] : widgets_)
        if (auto* picture = dynamic_cast<PictureWidget*>(widget))
            picture->setToolTip(shownWords(control->tooltip, control->words.tooltip));
    if (form_) {
        const WindowModel window = viewModel(*form_);
        for (const ControlView& c : window.controls)
            if (auto* picture = dynamic_cast<PictureWidget*>(
                    widgets_.at(form_->controls()[static_cast<std::size_t>(c.index)])))
                picture->setPictureFile(pictureFile(window, c));
    }
    shownScale_ = -1;  // every font is set again
    layOut();
}

void WindowView::watchScreen()
{
    QWindow* window = windowHandle();
    if (watchingScreen_ || !window)
        return;
    watchingScreen_ = true;
    // On a screen of another pixel ratio the pictures and the hand pointer
    // are drawn again for it.
    connect(window, &QWindow::screenChanged, this, [this] {
        shownScale_ = -1;  // forces every scaled part to be made again
        layOut();
    });
}

void WindowView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (fullscreen_)
        layOut();
}

void WindowView::paintEvent(QPaintEvent* event)
{
    if (!fullscreen_) {
        QWidget::paintEvent(event);
        return;
    }
    // The bands around the letterboxed window.
    QPainter painter(this);
    painter.fillRect(rect(), QColor(24, 24, 28));
}

void WindowView::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // A window the game has closed may still be on its way out after its
    // host has gone: it tells nobody.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !focusWidget())
        keepTextsFromActivation();
    if (event->type() == QEvent::ActivationChange && form_ && callbacks_.activation)
        callbacks_.activation(*this, isActiveWindow());
}

void WindowView::keepTextsFromActivation()
{
    // A window becoming active with nothing focused gives the focus to its
    // first control that Tab reaches: a text would take it, with its ring,
    // though the player chose nothing. The texts stand aside until the
    // activation is over.
    std::vector<QPointer<QPlainTextEdit>> texts;
    for (const auto& [control, widget] : widgets_)
        if (auto* text = qobject_cast<QPlainTextEdit*>(widget)) {
            text->setFocusPolicy(Qt::NoFocus);
            texts.emplace_back(text);
        }
    QMetaObject::invokeMethod(
        this,
        [texts] {
            for (const QPointer<QPlainTextEdit>& text : texts)
                if (text)
                    text->setFocusPolicy(Qt::TabFocus);
        },
        Qt::QueuedConnection);
}

void WindowView::keyPressEvent(QKeyEvent* event)
{
    if (form_ && event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        // Nothing focused: Space moves the story on, as Enter does. (A
        // focused control takes its own Space before it gets here.)
        if (callbacks_.key)
            callbacks_.key(*form_, keyEnter);
        return;
    }
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (QWidget* focused = focusWidget(); focused && focused != this) {
            focused->clearFocus();
            ring_->follow(shownScale_);
            return;
        }
    }
    if (form_ && callbacks_.keyPress && callbacks_.keyPress(*this, *event))
        return;
    QWidget::keyPressEvent(event);
}

void WindowView::keyReleaseEvent(QKeyEvent* event)
{
    if (form_ && callbacks_.keyRelease && callbacks_.keyRelease(*this, *event))
        return;
    QWidget::keyReleaseEvent(event);
}

void WindowView::focusControl(QWidget* control)
{
    control->setFocus(Qt::TabFocusReason);
    ring_->follow(shownScale_);
}

std::vector<QWidget*> WindowView::focusOrder() const
{
    std::vector<QWidget*> order;
    if (!form_)
        return order;
    for (const auto& [control, widget] : widgets_) {
        const bool pressable = qobject_cast<QPushButton*>(widget) ||
                               qobject_cast<QRadioButton*>(widget) ||
                               (control->handPointer && dynamic_cast<PictureWidget*>(widget));
        const bool readable = qobject_cast<QPlainTextEdit*>(widget) != nullptr;
        // A control under another picture can neither be seen nor pressed.
        if ((pressable || readable) && widget->isEnabled() && widget->isVisible() &&
            whatCovers(*form_, *control).empty())
            order.push_back(widget);
    }
    const auto place = [this](const QWidget* w) {
        const QPoint at = w->mapTo(canvas_, QPoint(0, 0));
        return std::pair{at.y(), at.x()};
    };
    std::stable_sort(order.begin(), order.end(),
                     [&](const QWidget* a, const QWidget* b) { return place(a) < place(b); });
    return order;
}

bool WindowView::focusNextPrevChild(bool next)
{
    QWidget* focused = focusWidget();
    if (focused && focused != this && (!focused->isVisible() || !focused->isEnabled())) {
        // The focused control went away: the focus goes with it rather than
        // jumping to a control the player did not choose.
        focused->clearFocus();
        ring_->follow(shownScale_);
        return true;
    }
    const std::vector<QWidget*> order = focusOrder();
    if (order.empty())
        return true;
    const auto at = std::find(order.begin(), order.end(), focused);
    QWidget* target = nullptr;
    if (at == order.end())
        target = next ? order.front() : order.back();
    else if (next)
        target = std::next(at) == order.end() ? order.front() : *std::next(at);
    else
        target = at == order.begin() ? order.back() : *std::prev(at);
    target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    ring_->follow(shownScale_);
    return true;
}

bool WindowView::eventFilter(QObject* watched, QEvent* event)
{
    if (qobject_cast<QPlainTextEdit*>(watched) &&
        (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease))
        return textKey(*static_cast<QKeyEvent*>(event));
    if (panel_ && watched == panel_->viewport() && event->type() == QEvent::Wheel) {
        const auto* wheel = static_cast<QWheelEvent*>(event);
        const QScrollBar* bar = panel_->verticalScrollBar();
        if (wheel->angleDelta().y() > 0 && bar->value() == bar->minimum() && form_ &&
            callbacks_.panelWheelUp) {
            callbacks_.panelWheelUp(*this);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool WindowView::textKey(QKeyEvent& event)
{
    // A read-only text would take Space and the arrows to scroll. The keys
    // do here what they do on 继续: Space and Enter move the story on, Left
    // and Right move the focus, the keys the game leaves unused go the
    // window's way. Only keys nothing else wants scroll the text.
    const int key = event.key();
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
        return false;  // Qt moves the focus, through focusNextPrevChild
    if (event.type() == QEvent::KeyRelease) {
        keyReleaseEvent(&event);
        return true;
    }
    const bool plain = (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && (key == Qt::Key_Left || key == Qt::Key_Right)) {
        focusNextPrevChild(key == Qt::Key_Right);
        return true;
    }
    const bool scrolls = key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp ||
                         key == Qt::Key_PageDown || key == Qt::Key_Home || key == Qt::Key_End;
    if (scrolls)
        return form_ && callbacks_.keyPress && callbacks_.keyPress(*this, event);
    keyPressEvent(&event);
    return true;
}

void WindowView::setAutoMark(bool shown)
{
    if (!panel_)
        return;
    if (!autoMark_) {
        autoMark_ = new QLabel(shownOwn(T("desktop.auto_mark", "自动")), panel_);
        autoMark_->setAttribute(Qt::WA_TransparentForMouseEvents);
        autoMark_->setAlignment(Qt::AlignCenter);
        autoMark_->setStyleSheet(
            "color: rgba(60, 60, 60, 170); background: rgba(255, 255, 255, 150);");
    }
    autoMark_->setVisible(shown);
    placeAutoMark();
}

bool WindowView::autoMarkShown() const
{
    return autoMark_ && !autoMark_->isHidden();
}

void WindowView::placeAutoMark()
{
    if (!autoMark_ || !panel_)
        return;
    QFont small = autoMark_->font();
    small.setPixelSize(std::max(8, static_cast<int>(std::lround(9 * shownScale_))));
    autoMark_->setFont(small);
    const QSize size = autoMark_->sizeHint();
    // The bottom right corner of the text area, clear of the scroll bar
    // whether it shows or not: the bar comes and goes with the text.
    const int frame = panel_->frameWidth();
    const int bar = panel_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, panel_);
    autoMark_->setGeometry(QRect(QPoint(panel_->width() - frame - bar - 2 - size.width(),
                                        panel_->height() - frame - 2 - size.height()),
                                 size));
    autoMark_->raise();
}

void WindowView::closeEvent(QCloseEvent* event)
{
    // The game decides what closing means; the view follows the model.
    if (form_ && callbacks_.closeBox) {
        event->ignore();
        callbacks_.closeBox(*form_);
        return;
    }
    event->accept();
}

}  // namespace kite
