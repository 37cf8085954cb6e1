/*
 * Edits the DTMF settings on WorkingCopy, a copy of the model's Dtmf taken at construction.
 * ShowDtmfFromModel turns the settings into a DtmfForm of texts and list indexes, and showForm
 * puts that form into the controls. On OK, form() reads the controls back and SaveDtmfToModel
 * merges them into the working copy against shown_, the form first shown, before the copy goes to
 * the model. kListFields ties combo boxes to DtmfForm fields, so showing, reading and the
 * activated handlers share one table. Changing the separator or leaving the own identity box
 * rewrites the code boxes up to the end box, and the special call button composes an ANI code into
 * the box that last had focus.
 */
#include "frm_dtmf.h"

#include "frm_dtmf_special.h"
#include "input_rules.h"

#include "app/app_context.h"
#include "app/dialog_util.h"
#include "app/message_box.h"
#include "model/text_util.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tq8615::app {

namespace {

// Code boxes are laid out in columns of eight. Box n goes to grid row n % 8 and column pair n / 8:
// box 10 (label M11) lands in row 2, label column 2, box column 3.
constexpr int kCodeRows = 8;

// For example, ("Combo1", 5) gives "Combo1_5". These object names keep the control slot in the
// widget's name.
QString Indexed(const char* name, int i) { return QString::fromLatin1(name) + QLatin1Char('_') + QString::number(i); }

QString Q(const std::string& text) { return QString::fromStdString(text); }

// "first", "first + step", ... as list items; divided by `divisor` with one decimal (tenths).
QStringList Steps(int first, int last, int step, int divisor = 1)
{
    QStringList items;
    // For example, Steps(0, 250, 1, 10) yields 251 items from "0.0" to "25.0", so item index
    // equals the stored value in tenths.
    for (int v = first; v <= last; v += step)
        items << (divisor == 1 ? QString::number(v) : Q(FormatFixed(static_cast<double>(v) / divisor, 1, 1)));
    return items;
}

// The lists and the form fields they show.
constexpr std::pair<int, int DtmfForm::*> kListFields[] = {
    {1, &DtmfForm::ani},         {2, &DtmfForm::sendTime},      {3, &DtmfForm::pttId},
    {5, &DtmfForm::separator},   {6, &DtmfForm::groupCode},     {7, &DtmfForm::decodeResponse},
    {8, &DtmfForm::firstDigitDelay}, {9, &DtmfForm::preSendDelay}, {10, &DtmfForm::resetTime},
    {11, &DtmfForm::postSendDelay},  {12, &DtmfForm::pauseTime}};

// Item i is SeparatorChar(i) for i from 0 to 5, so a separator list index can be passed straight
// to SeparatorChar, as separatorChanged and ownIdLeft do.
QStringList Separators()
{
    QStringList items;
    for (int i = 0; i < 6; ++i)
        items << QString(QLatin1Char(SeparatorChar(i)));
    return items;
}

}  // namespace

// loaded_ is set last, so the ANI correction and separatorChanged ignore the signals that showForm
// raises while filling the controls.
FrmDTMF::FrmDTMF(AppContext& context, QWidget* parent)
    : QDialog(parent), WorkingCopy(context.document.Model.Dtmf), ctx_(context)
{
    setObjectName(QStringLiteral("FrmDTMF"));
    setWindowTitle(QStringLiteral("DTMF"));
    buildControls();
    ApplyLanguage(this, ctx_.language);
    // shown_ is kept as the baseline that SaveDtmfToModel compares against on OK.
    shown_ = ShowDtmfFromModel(WorkingCopy);
    showForm(shown_);
    loaded_ = true;
}

FrmDTMF::~FrmDTMF() { SilenceControls(this); }

void FrmDTMF::buildControls()
{
    const Language& l = ctx_.language;
    // Room for the longest code a box takes.
    const int codeWidth = fontMetrics().horizontalAdvance(QStringLiteral("#").repeated(kDtmfCodeMaxLength)) + 12;
    // Every code box is stored in Text2 at its index and watched by this dialog's eventFilter.
    // This is how CurDTMFEditID learns which box had focus last.
    const auto codeBox = [this, codeWidth](QWidget* parent, int index, int maxLength) {
        auto* box = new QLineEdit(parent);
        box->setMinimumWidth(codeWidth);
        box->setObjectName(Indexed("Text2", index));
        box->setMaxLength(maxLength);
        AttachTextRules(box, CharSet::DtmfDigit);
        box->installEventFilter(this);
        Text2[static_cast<std::size_t>(index)] = box;
        return box;
    };
    const auto label = [](QWidget* parent, QWidget* buddy, TextKey key) {
        auto* text = new QLabel(parent);
        SetTag(text, key);
        text->setBuddy(buddy);
        return text;
    };

    auto* codes = new QGroupBox(this);
    codes->setObjectName(QStringLiteral("Frame1"));
    SetTag(codes, TextKey::DtmfCodes);
    auto* codeGrid = new QGridLayout(codes);
    for (int n = 0; n < kDtmfCodeCount; ++n) {
        QLineEdit* box = codeBox(codes, n, kDtmfCodeMaxLength);
        // Labels count from 1: box 0 is M1 and box 15 is M16.
        auto* name = new QLabel(QStringLiteral("M%1").arg(n + 1), codes);
        name->setBuddy(box);
        codeGrid->addWidget(name, n % kCodeRows, 2 * (n / kCodeRows));
        codeGrid->addWidget(box, n % kCodeRows, 2 * (n / kCodeRows) + 1);
    }

    auto* remote = new QGroupBox(this);
    remote->setObjectName(QStringLiteral("Frame2"));
    SetTag(remote, TextKey::DtmfRemoteCodes);
    auto* remoteForm = new QFormLayout(remote);
    const std::array<TextKey, 4> remoteLabels = {TextKey::PttIdBeginLabel, TextKey::PttIdEndLabel,
                                                 TextKey::RemoteKill, TextKey::RemoteStun};
    for (int i = 0; i < 4; ++i) {
        // Remote boxes follow the code boxes, from kDtmfBeginBox, in the order begin, end, kill,
        // stun. Those below kDtmfKillBox (begin and end) take the code length limit, and kill and
        // stun take kDtmfRemoteMaxLength.
        const int index = kDtmfBeginBox + i;
        QLineEdit* box = codeBox(remote, index, index < kDtmfKillBox ? kDtmfCodeMaxLength : kDtmfRemoteMaxLength);
        remoteForm->addRow(label(remote, box, remoteLabels[static_cast<std::size_t>(i)]), box);
    }
    auto* Label2 = new QLabel(QStringLiteral("Input:1~9,A,B,C,D,#,*"), remote);
    Label2->setObjectName(QStringLiteral("Label2"));
    remoteForm->addRow(Label2);

    auto* settings = new QGroupBox(this);
    settings->setObjectName(QStringLiteral("Frame3"));
    SetTag(settings, TextKey::DtmfSettingsFrame);
    auto* settingsForm = new QFormLayout(settings);
    Text3 = new QLineEdit(settings);
    Text3->setObjectName(QStringLiteral("Text3"));
    Text3->setMaxLength(kDtmfIdMaxLength);
    AttachTextRules(Text3, CharSet::Digits);
    connect(Text3, &QLineEdit::editingFinished, this, &FrmDTMF::ownIdLeft);
    settingsForm->addRow(label(settings, Text3, TextKey::DtmfOwnId), Text3);

    QStringList groups;
    // The current group list names the codes M1 to M16 in the same order as the code boxes.
    for (int n = 1; n <= kDtmfCodeCount; ++n)
        groups << QStringLiteral("M%1").arg(n);
    QStringList sendTimes;
    for (const int ms : {50, 100, 200, 300, 500})
        sendTimes << QString::number(ms) + l.LangText(TextKey::Milliseconds);
    const QString off = l.LangText(TextKey::TxForbidOff);
    struct List {
        int control;
        TextKey label;
        QStringList items;
    };
    // Each list's control number is its slot in Combo1, and kListFields uses the same numbers.
    // Slot 4 is never filled.
    const List lists[] = {
        {0, TextKey::DtmfCurrentGroup, groups},
        {1, TextKey::Ani, {off, l.LangText(TextKey::TxForbidOn)}},
        {2, TextKey::DtmfSendTime, sendTimes},
        {3, TextKey::DtmfPttId,
         {off, l.LangText(TextKey::PttIdBegin), l.LangText(TextKey::PttIdEnd), l.LangText(TextKey::PttIdBeginEnd)}},
        {5, TextKey::DtmfSeparator, Separators()},
        {6, TextKey::DtmfGroupCode, QStringList{off} + Separators()},
        {7, TextKey::DtmfDecodeResponse,
         {l.LangText(TextKey::DecodeResponseNone), l.LangText(TextKey::DecodeResponseAlert),
          l.LangText(TextKey::DecodeResponseTranspond)}},
        {8, TextKey::DtmfFirstDigitDelay, Steps(0, 2500, 10)},
        {9, TextKey::DtmfPreSendDelay, Steps(10, 2500, 10)},
        {10, TextKey::DtmfResetTime, Steps(0, 250, 1, 10)},
        {11, TextKey::DtmfPostSendDelay, Steps(10, 2500, 10)},
        {12, TextKey::DtmfPauseTime, QStringList{off} + Steps(kDtmfPauseFirst, kDtmfPauseLast, 1)},
        {13, TextKey::DtmfIdDisplay, {l.LangText(TextKey::IdDisplayId), l.LangText(TextKey::IdDisplayName)}},
    };
    // Each list gets its own combo in the settings form, labelled by its TextKey, with Enter
    // moving on to the next control.
    for (const List& list : lists) {
        auto* combo = new QComboBox(settings);
        combo->setObjectName(Indexed("Combo1", list.control));
        combo->addItems(list.items);
        EnterMovesOn(combo);
        settingsForm->addRow(label(settings, combo, list.label), combo);
        Combo1[static_cast<std::size_t>(list.control)] = combo;
    }
    Check1 = new QCheckBox(settings);
    Check1->setObjectName(QStringLiteral("Check1"));
    SetTag(Check1, TextKey::DtmfSideTone);
    EnterMovesOn(Check1);
    settingsForm->addRow(Check1);
    // The first ANI item is not a choice the radio offers.
    const auto aniChosen = [this](int index) {
        if (loaded_ && index == 0)
            Combo1[1]->setCurrentIndex(1);
    };
    connect(Combo1[1], &QComboBox::currentIndexChanged, this, aniChosen);
    connect(Combo1[1], &QComboBox::activated, this, aniChosen);
    connect(Combo1[5], &QComboBox::currentIndexChanged, this, &FrmDTMF::separatorChanged);
    // Picking the item shown for a value the list has no item for stores it too.
    for (const auto& [control, field] : kListFields)
        connect(Combo1[static_cast<std::size_t>(control)], &QComboBox::activated, this,
                [this, field = field] { shown_.*field = -1; });

    CommandSpecial = MakeButton(this, QStringLiteral("CommandSpecial"), TextKey::SpecialCall);
    connect(CommandSpecial, &QPushButton::clicked, this, &FrmDTMF::CommandSpecial_Click);
    const OkCancel buttons = MakeOkCancel(this);
    CommandOK = buttons.ok;
    CommandCancel = buttons.cancel;
    connect(CommandOK, &QPushButton::clicked, this, &FrmDTMF::CommandOK_Click);
    // The special call button is put first in the OK and Cancel row.
    buttons.row->insertWidget(0, CommandSpecial);

    auto* left = new QVBoxLayout;
    left->addWidget(codes);
    left->addWidget(remote);
    left->addStretch();
    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addWidget(settings, 0, Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addLayout(buttons.row);
}

// A form index of -1 leaves its combo with no item chosen.
void FrmDTMF::showForm(const DtmfForm& f)
{
    for (std::size_t i = 0; i < Text2.size(); ++i)
        Text2[i]->setText(Q(f.codes[i]));
    Text3->setText(Q(f.ownId));
    for (const auto& [control, field] : kListFields)
        Combo1[static_cast<std::size_t>(control)]->setCurrentIndex(f.*field);
    Check1->setChecked(f.sideTone);
}

DtmfForm FrmDTMF::form() const
{
    DtmfForm f;
    for (std::size_t i = 0; i < Text2.size(); ++i)
        f.codes[i] = Text2[i]->text().toStdString();
    f.ownId = Text3->text().toStdString();
    for (const auto& [control, field] : kListFields)
        f.*field = Combo1[static_cast<std::size_t>(control)]->currentIndex();
    f.sideTone = Check1->isChecked();
    return f;
}

// Only focus-in events matter: the focused code box's index becomes CurDTMFEditID. The event is
// always passed on unchanged.
bool FrmDTMF::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn)
        for (std::size_t i = 0; i < Text2.size(); ++i)
            if (watched == Text2[i])
                CurDTMFEditID = static_cast<int>(i);
    return QDialog::eventFilter(watched, event);
}

// Composed ANI codes follow the new separator (kill and stun are never ANI codes).
void FrmDTMF::separatorChanged(int index)
{
    if (!loaded_)
        return;
    const std::string ownId = Text3->text().toStdString();
    // Every box up to and including the end box goes through WithNewSeparator with the new
    // character and the current identity text. Kill and stun come after the end box and are left
    // alone.
    for (int i = 0; i <= kDtmfEndBox; ++i) {
        QLineEdit* box = Text2[static_cast<std::size_t>(i)];
        box->setText(Q(WithNewSeparator(box->text().toStdString(), SeparatorChar(index), ownId)));
    }
}

// The identity is completed, and composed ANI codes take it.
void FrmDTMF::ownIdLeft()
{
    // The identity is completed by PaddedOwnId and written back, so the box shows the completed
    // form that the codes receive.
    const std::string ownId = PaddedOwnId(Text3->text().toStdString());
    Text3->setText(Q(ownId));
    // The separator comes from the list as currently shown, not from the working copy.
    const char separator = SeparatorChar(Combo1[5]->currentIndex());
    for (int i = 0; i <= kDtmfEndBox; ++i) {
        QLineEdit* box = Text2[static_cast<std::size_t>(i)];
        box->setText(Q(WithNewOwnId(box->text().toStdString(), separator, ownId)));
    }
}

void FrmDTMF::CommandSpecial_Click()
{
    // With kill or stun as the last focused box, the button does nothing and no dialog opens.
    if (CurDTMFEditID == kDtmfKillBox || CurDTMFEditID == kDtmfStunBox)
        return;
    FrmDTMFSpecial special(ctx_, this);
    if (ctx_.dialogs.run(special) != QDialog::Accepted)
        return;
    // The focused box is overwritten with the ANI code composed from the called identity, the
    // current separator and the own identity text.
    Text2[static_cast<std::size_t>(CurDTMFEditID)]->setText(Q(ComposeAni(
        special.Text1->text().toStdString(), SeparatorChar(Combo1[5]->currentIndex()), Text3->text().toStdString())));
}

void FrmDTMF::CommandOK_Click()
{
    // Equal kill and stun codes keep the dialog open with the kill box focused. Nothing is stored.
    if (RemoteCodesClash(Text2[kDtmfKillBox]->text().toStdString(), Text2[kDtmfStunBox]->text().toStdString())) {
        Text2[kDtmfKillBox]->setFocus();
        BoxMessageSink(ctx_.boxes, ctx_.language, this).show(Message::Key(TextKey::KillEqualsStun));
        return;
    }
    // SaveDtmfToModel writes into WorkingCopy only what differs from shown_. The whole copy then
    // replaces the model's DTMF settings.
    SaveDtmfToModel(form(), shown_, WorkingCopy);
    ctx_.document.Model.Dtmf = WorkingCopy;
    Q_EMIT ctx_.events.modelChanged();
    accept();
}

}  // namespace tq8615::app
