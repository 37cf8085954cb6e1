#include "loaded_controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace tq8615::app {

namespace {

// A list by its chosen position and text (a rebuilt list may hold the same choice at another
// place), a check box by its state, a text box by its text.
QString StateOf(const QWidget* control)
{
    if (const auto* combo = qobject_cast<const QComboBox*>(control))
        return QString::number(combo->currentIndex()) + QLatin1Char('|') + combo->currentText();
    if (const auto* check = qobject_cast<const QCheckBox*>(control))
        return QString::number(check->checkState());
    if (const auto* box = qobject_cast<const QLineEdit*>(control))
        return box->text();
    return {};
}

bool Tracked(const QWidget* control)
{
    return qobject_cast<const QComboBox*>(control) || qobject_cast<const QCheckBox*>(control) ||
           qobject_cast<const QLineEdit*>(control);
}

}  // namespace

void LoadedControls::take(const QWidget* control)
{
    if (!Tracked(control))
        return;
    if (!loaded_.contains(control))
        if (const auto* combo = qobject_cast<const QComboBox*>(control))
            // Picking the item already shown still counts: it may stand for a value it cannot show.
            connect(combo, &QComboBox::activated, this, [this, combo] { picked_[combo] = true; });
    loaded_[control] = StateOf(control);
    picked_.remove(control);
}

void LoadedControls::remember(const QWidget* root)
{
    for (const QWidget* w : root->findChildren<const QWidget*>())
        take(w);
}

void LoadedControls::remember(std::initializer_list<const QWidget*> controls)
{
    for (const QWidget* w : controls)
        take(w);
}

bool LoadedControls::changed(const QWidget* control) const
{
    const auto at = loaded_.constFind(control);
    return at == loaded_.constEnd() || *at != StateOf(control) || picked_.value(control);
}

bool LoadedControls::anyChanged(std::initializer_list<const QWidget*> controls) const
{
    for (const QWidget* w : controls)
        if (changed(w))
            return true;
    return false;
}

}  // namespace tq8615::app
