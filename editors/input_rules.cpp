/*
 * Implements the shared keyboard rules as event filters owned by the control they watch.
 * EnterFilter turns Enter into a synthetic Tab key press. TextFilter does the same for a text box
 * and also handles each printable typed character itself: it reads the box's character set from a
 * dynamic property, asks AcceptTyped which character to insert, inserts it and swallows the
 * original key. LeftForAnotherControl lets focus-out handlers decide whether their leave checks
 * apply.
 */
#include "input_rules.h"

#include "app/language.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include <algorithm>

namespace tq8615::app {

namespace {

void FocusNext(QWidget* from)
{
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    // A Tab sent to the widget lets Qt's own focus chain choose the next control.
    QCoreApplication::sendEvent(from, &tab);
}

bool IsEnter(const QKeyEvent* key) { return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter; }

class EnterFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && IsEnter(static_cast<QKeyEvent*>(event))) {
            FocusNext(static_cast<QWidget*>(watched));
            return true;
        }
        return false;
    }
};

// The box's character set travels with the box, so a box that serves several kinds of
// field can change it.
constexpr const char* kCharSetProperty = "tqCharSet";

class TextFilter : public QObject {
public:
    TextFilter(QLineEdit* box, bool moveOn) : QObject(box), box_(box), moveOn_(moveOn) {}

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn) {
            // After the click that gave the focus has placed the cursor.
            QTimer::singleShot(0, box_, &QLineEdit::selectAll);
            return false;
        }
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (IsEnter(key)) {
            FocusNext(box_);
            return true;
        }
        // Both the platform bindings and Ctrl plus X, C or V are swallowed; with no context menu,
        // drops or input method, typing is the only way text arrives.
        if (key->matches(QKeySequence::Cut) || key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Paste) ||
            ((key->modifiers() & Qt::ControlModifier) &&
             (key->key() == Qt::Key_X || key->key() == Qt::Key_C || key->key() == Qt::Key_V)))
            return true;
        const QString text = key->text();
        // Keys with no single printable character, or with Ctrl held, go on to the box unchanged.
        if (text.size() != 1 || !text.at(0).isPrint() || (key->modifiers() & Qt::ControlModifier))
            return false;  // Backspace, Delete, arrows and the like work as usual
        // Only ASCII goes on, so the cast to char below stays in range.
        if (text.at(0).unicode() > 127)
            return true;
        const auto set = static_cast<CharSet>(box_->property(kCharSetProperty).toInt());
        // AcceptTyped returns the character to insert, which may differ from the one typed, or
        // '\0' to refuse it.
        const char accepted = AcceptTyped(set, static_cast<char>(text.at(0).unicode()));
        if (accepted == '\0')
            return true;
        // A full box refuses further characters unless text is selected, which the insert then
        // replaces.
        if (box_->maxLength() > 0 && box_->text().size() >= box_->maxLength() && !box_->hasSelectedText())
            return true;
        // The key event is swallowed below, so the box never inserts the typed character itself.
        box_->insert(QString(QLatin1Char(accepted)));
        if (moveOn_)
            FocusNext(box_);
        return true;
    }

private:
    QLineEdit* box_;
    bool moveOn_;
};

}  // namespace

// The filter is a child of the control and is deleted with it.
void EnterMovesOn(QWidget* control) { control->installEventFilter(new EnterFilter(control)); }

void AttachTextRules(QLineEdit* box, CharSet set, bool moveOnAfterChar)
{
    box->setContextMenuPolicy(Qt::NoContextMenu);
    // Neither a drop nor an input method may bring in what the keyboard rules refuse.
    box->setAcceptDrops(false);
    box->setAttribute(Qt::WA_InputMethodEnabled, false);
    // The filter reads the property at every keystroke, so a later SetCharSet takes effect at
    // once.
    SetCharSet(box, set);
    box->installEventFilter(new TextFilter(box, moveOnAfterChar));
}

void SetCharSet(QLineEdit* box, CharSet set) { box->setProperty(kCharSetProperty, static_cast<int>(set)); }

void NameCharacterBoxes(const QString& label, std::span<QLineEdit* const> boxes)
{
    // The k-th box is named by the cleaned label followed by k + 1, so the first box ends in " 1".
    const QString name = StripMnemonic(label).remove(QLatin1Char(':')).trimmed();
    for (std::size_t k = 0; k < boxes.size(); ++k)
        boxes[k]->setAccessibleName(name + QLatin1Char(' ') + QString::number(k + 1));
}

bool LeftForAnotherControl(const QFocusEvent& event, std::initializer_list<const QWidget*> notFor)
{
    const Qt::FocusReason reason = event.reason();
    // During the focus-out, the application's focus widget is taken as the control receiving the
    // focus.
    const QWidget* next = QApplication::focusWidget();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
           std::find(notFor.begin(), notFor.end(), next) == notFor.end();
}

}  // namespace tq8615::app
