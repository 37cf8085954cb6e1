/*
 * Edits a working copy of the model's option settings and writes it back to the model on OK. Each
 * list is bound to a field descriptor through fieldOf_, and its changes go into the copy as soon
 * as the window is loaded. The power-on password and the seven one-character message boxes are
 * stored only at OK, and only if they differ from what was first shown. Cancel leaves the model
 * untouched because nothing outside the copy is written before OK.
 */
#include "frm_option.h"

#include "field_items.h"
#include "input_rules.h"

#include "app/app_context.h"
#include "app/dialog_util.h"
#include "model/option_rules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace tq8615::app {

namespace {

constexpr int kMessageLength = 7;
constexpr int kPasswordLength = 6;
constexpr int kColumns = 3;

// Builds numbered object names: Indexed("Combo1", 3) gives "Combo1_3".
QString Indexed(const char* name, int i) { return QString::fromLatin1(name) + QLatin1Char('_') + QString::number(i); }

QString Trimmed(std::string_view raw) { return QString::fromStdString(TrimmedText(raw)); }

}  // namespace

// The order matters. Memory channel numbers must exist before the lists are filled from them. The
// working copy is shown before loaded_ is set, so signals fired while filling the controls write
// nothing. Texts are remembered after showing, so OK compares against what the user actually saw.
FrmOption::FrmOption(AppContext& context, QWidget* parent)
    : QDialog(parent), WorkingCopy(context.document.Model.Options), ctx_(context)
{
    setObjectName(QStringLiteral("FrmOption"));
    SetTag(this, TextKey::OptionalFeatures);
    memoryChannels_ = MemoryChannelNumbers(ctx_.document.Model);
    buildControls();
    ApplyLanguage(this, ctx_.language);
    NameCharacterBoxes(ctx_.language.LangText(TextKey::PowerOnMessageLabel), Text1);
    showWorkingCopy();
    applyDependencies();
    loadedControls_.remember({Text2, Text1[0], Text1[1], Text1[2], Text1[3], Text1[4], Text1[5], Text1[6]});
    loaded_ = true;
}

void FrmOption::buildControls()
{
    auto* lists = new QGridLayout;
    // Maps each control index to its field. A control with no bound field keeps a null entry,
    // shows the unbound display-mode items and never writes to the copy.
    for (const OptionField& f : kOptionFields)
        if (f.control >= 0)
            fieldOf_[static_cast<std::size_t>(f.control)] = &f;
    // Row by row in control order, so the tab order reads like the window.
    for (int c = 0; c < kOptionListCount; ++c) {
        const OptionField* f = fieldOf_[static_cast<std::size_t>(c)];
        auto* combo = new QComboBox(this);
        combo->setObjectName(Indexed("Combo1", c));
        combo->addItems(f ? FieldItems(f->items, f->name, ctx_.language, memoryChannels_)
                          : FieldItems(kUnboundDisplayModeItems, {}, ctx_.language));
        EnterMovesOn(combo);
        auto* label = new QLabel(this);
        SetTag(label, f ? f->labelKey : kUnboundDisplayModeLabel);
        label->setBuddy(combo);
        // Three label-and-list pairs per row. For example, control 4 lands on row 1, with its
        // label in column 2 and its list in column 3.
        lists->addWidget(label, c / kColumns, 2 * (c % kColumns));
        lists->addWidget(combo, c / kColumns, 2 * (c % kColumns) + 1);
        connect(combo, &QComboBox::currentIndexChanged, this, [this, c](int index) { comboChanged(c, index); });
        // Picking the item shown for a value the list has no item for stores it too.
        connect(combo, &QComboBox::activated, this, [this, c](int index) { comboChanged(c, index); });
        Combo1[static_cast<std::size_t>(c)] = combo;
    }

    Check1_0 = new QCheckBox(this);
    Check1_0->setObjectName(QStringLiteral("Check1_0"));
    SetTag(Check1_0, TextKey::PowerOnPasswordCheck);
    EnterMovesOn(Check1_0);
    Text2 = new QLineEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setMaxLength(kPasswordLength);
    AttachTextRules(Text2, CharSet::Digits);
    auto* passwordLabel = new QLabel(this);
    SetTag(passwordLabel, TextKey::PowerOnPasswordDigits);
    passwordLabel->setBuddy(Text2);
    // Toggling during loading only enables or disables the digits box, because the copy is written
    // only after loaded_ is set.
    connect(Check1_0, &QCheckBox::toggled, this, [this](bool on) {
        if (loaded_)
            WorkingCopy.PowerOnPasswordEnable = on ? 1 : 0;
        Text2->setEnabled(on);
    });
    auto* password = new QHBoxLayout;
    password->addWidget(Check1_0);
    password->addSpacing(12);
    password->addWidget(passwordLabel);
    password->addWidget(Text2);
    password->addStretch();

    auto* message = new QHBoxLayout;
    auto* messageLabel = new QLabel(this);
    SetTag(messageLabel, TextKey::PowerOnMessageLabel);
    message->addWidget(messageLabel);
    // Each message box is wide enough for two 'W' characters plus 8 pixels of margin.
    const int boxWidth = fontMetrics().horizontalAdvance(QLatin1Char('W')) * 2 + 8;
    for (int i = 0; i < kMessageLength; ++i) {
        auto* box = new QLineEdit(this);
        box->setObjectName(Indexed("Text1", i));
        box->setMaxLength(1);
        box->setFixedWidth(boxWidth);
        box->setAlignment(Qt::AlignCenter);
        AttachTextRules(box, CharSet::NameLetter, true);
        message->addWidget(box);
        Text1[static_cast<std::size_t>(i)] = box;
    }
    messageLabel->setBuddy(Text1[0]);
    message->addStretch();

    const OkCancel buttons = MakeOkCancel(this);
    CommandOK = buttons.ok;
    CommandCancel = buttons.cancel;
    connect(CommandOK, &QPushButton::clicked, this, &FrmOption::CommandOK_Click);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists);
    layout->addLayout(password);
    layout->addLayout(message);
    layout->addLayout(buttons.row);
}

void FrmOption::showWorkingCopy()
{
    for (int c = 0; c < kOptionListCount; ++c) {
        const OptionField* f = fieldOf_[static_cast<std::size_t>(c)];
        if (f)
            Combo1[static_cast<std::size_t>(c)]->setCurrentIndex(ShownIndex(f->items, Get(WorkingCopy, *f), memoryChannels_));
    }
    Check1_0->setChecked(WorkingCopy.PowerOnPasswordEnable != 0);
    Text2->setEnabled(Check1_0->isChecked());
    Text2->setText(Trimmed(WorkingCopy.PowerOnPassword.raw()));
    // The stored message is padded to seven characters, and spaces show as empty boxes. For
    // example, "HI" fills H and I, then five empty boxes.
    const QString text = Trimmed(WorkingCopy.PowerOnMessage.raw()).leftJustified(kMessageLength, QLatin1Char(' '));
    for (int i = 0; i < kMessageLength; ++i) {
        const QChar ch = text.at(i);
        Text1[static_cast<std::size_t>(i)]->setText(ch == QLatin1Char(' ') ? QString() : QString(ch));
    }
}

void FrmOption::comboChanged(int control, int index)
{
    // Returns early while loading and for index -1, which a list reports when it has no current
    // item.
    if (!loaded_ || index < 0)
        return;
    if (const OptionField* f = fieldOf_[static_cast<std::size_t>(control)])
        Set(WorkingCopy, *f, StoredValue(f->items, index, memoryChannels_));
    applyDependencies();
}

void FrmOption::applyDependencies()
{
    // Which controls are usable depends only on what the first two lists currently show.
    const OptionDependencies d = DependenciesOf(Combo1[0]->currentIndex(), Combo1[1]->currentIndex());
    if (d.forceDisplayMode) {
        // What the list shows is stored, also when the window loads with the lock on.
        Combo1[1]->setCurrentIndex(kChannelNumberItem);
        Set(WorkingCopy, *fieldOf_[1], StoredValue(fieldOf_[1]->items, kChannelNumberItem, memoryChannels_));
    }
    // Lists 2 and 5 share one rule, so they are always enabled or disabled together.
    Combo1[1]->setEnabled(d.displayModeEnabled);
    Combo1[2]->setEnabled(d.workModesEnabled);
    Combo1[5]->setEnabled(d.workModesEnabled);
}

void FrmOption::CommandOK_Click()
{
    // Texts the boxes show changed are stored; untouched ones keep every stored byte.
    if (loadedControls_.changed(Text2))
        WorkingCopy.PowerOnPassword = TrimmedText(Text2->text().toStdString());
    // If any single box changed, the whole message is rebuilt from all seven boxes. Each empty box
    // becomes a space, so the stored text always has seven characters.
    if (std::any_of(Text1.begin(), Text1.end(), [this](const QLineEdit* box) { return loadedControls_.changed(box); })) {
        std::string message;
        for (QLineEdit* box : Text1)
            message += box->text().isEmpty() ? std::string(" ") : box->text().toStdString();
        WorkingCopy.PowerOnMessage = message;
    }
    // The whole copy replaces the model's options, including list changes that were written while
    // the window was open.
    ctx_.document.Model.Options = WorkingCopy;
    Q_EMIT ctx_.events.modelChanged();
    accept();
}

}  // namespace tq8615::app
