#pragma once
// What the controls of a window showed when it finished loading. A control whose state
// differs now, or whose list the user picked from, was touched; a window stores only what
// was touched, so a value the control cannot show (or a hidden holder's) stays as it was.
#include <QHash>
#include <QObject>
#include <QString>

#include <initializer_list>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QWidget;

namespace tq8615::app {

class LoadedControls : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Takes the present state of every list, check box and text box below `root` (or of
    // the controls named) as the loaded one, and forgets earlier picks.
    void remember(const QWidget* root);
    void remember(std::initializer_list<const QWidget*> controls);

    bool changed(const QWidget* control) const;
    // True when any of the controls changed.
    bool anyChanged(std::initializer_list<const QWidget*> controls) const;

private:
    void take(const QWidget* control);

    QHash<const QWidget*, QString> loaded_;
    QHash<const QWidget*, bool> picked_;
};

}  // namespace tq8615::app
