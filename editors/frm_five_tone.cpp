/*
 * Edits the five-tone settings on WorkingCopy, a copy of the model's FiveTone. The dialog covers
 * the own identity and timing lists, the PTT-ID begin and end codes, one info code at a time, and
 * the call list, which is shown in a grid with four floating cell editors. ShowFromModel fills
 * every control from the copy, and rememberShown records what was shown, so SaveToModel writes a
 * field back only when its control changed and values no list can show survive. Leaving a grid
 * cell commits its editor into CallList and redraws the row, and choosing another info code saves
 * the one shown first. A changed own identity is saved under the old identity, carried into the
 * codes by UpdateSelfIdCodes and redrawn. OK checks the identity length and the info code rules
 * before copying to the model.
 */
#include "frm_five_tone.h"

#include "frm_special.h"
#include "input_rules.h"

#include "app/app_context.h"
#include "app/dialog_util.h"
#include "app/message_box.h"
#include "model/five_tone_codes.h"
#include "model/five_tone_rules.h"
#include "model/text_util.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <type_traits>

namespace tq8615::app {

namespace {

constexpr int kRows = kFiveToneListSize;
constexpr int kColumns = 6;
constexpr int kInfoNameLength = 7;
// These are indexes into the function list built in buildInfoPanel: 0 none, 1 individual, 2 group,
// 3 kill, 4 stun, 5 revive, 6 reset.
constexpr int kFunctionNone = 0, kFunctionIndividual = 1, kFunctionGroup = 2, kFunctionReset = 6;

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }
QString Indexed(const char* name, int i) { return QString::fromLatin1(name) + QLatin1Char('_') + QString::number(i); }

bool IsEnter(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    // Both the main Return key and the keypad Enter count.
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// The item whose text is `text`; `fallback` when none is, or item 0 without a fallback.
void ShowListItem(QComboBox* combo, const QString& text, const QString& fallback = {})
{
    // For example, showing "200" in the tone length list (30 to 120) with fallback "70" finds no
    // "200", then finds "70" at index 40.
    int at = combo->findText(text);
    if (at < 0 && !fallback.isEmpty())
        at = combo->findText(fallback);
    combo->setCurrentIndex(combo->count() == 0 ? -1 : std::max(0, at));
}

// For example, Numbers(10, 2550, 10) gives 255 items, "10" to "2550".
QStringList Numbers(int first, int last, int step = 1)
{
    QStringList items;
    for (int v = first; v <= last; v += step)
        items << QString::number(v);
    return items;
}

QStringList StandardNames()
{
    QStringList names;
    for (const char* name : kFiveToneStandards)
        names << QString::fromLatin1(name);
    return names;
}

// toInt returns 0 for a text that is not a number, such as the off item. Count7 checks for index 0
// before calling this.
int NumberShown(const QComboBox* combo) { return combo->currentText().toInt(); }

}  // namespace

// The order matters: controls, then list items, then grid items, then language texts, then values.
// rememberShown follows ShowFromModel so the change baseline is what the user first sees.
// FormReady comes last, so EnterCell ignores the currentCellChanged raised during setup.
Frm5Tone::Frm5Tone(AppContext& context, QWidget* parent)
    : QDialog(parent), WorkingCopy(context.document.Model.FiveTone), ctx_(context)
{
    setObjectName(QStringLiteral("Frm5Tone"));
    buildControls();
    FillLists();
    SetupGrid();
    ApplyLanguage(this, ctx_.language);
    setWindowTitle(ctx_.language.LangText(TextKey::FtCaption));
    MSHFlexGrid1->setAccessibleName(windowTitle());
    ShowFromModel();
    rememberShown();
    FormReady = true;
}

void Frm5Tone::rememberShown()
{
    // These controls are the ones whose changes SaveToModel checks. Only a control whose value
    // differs from this snapshot writes its field.
    loaded_.remember({Text2, Combo1[1], Combo1[2], Combo1[3], Combo1[4], Combo1[5], Combo1[6], Combo1[7], Combo1[8],
                      Combo1[9], Combo1[10], Check1, Text4[0], Text4[1], Combo4[0], Combo4[1], Combo5[0], Combo5[1]});
    // The call list as shown is kept for StoreListCodes, which receives it when saving.
    loadedList_ = WorkingCopy.CallList;
}

Frm5Tone::~Frm5Tone() { SilenceControls(this); }

void Frm5Tone::buildControls()
{
    const Language& lang = ctx_.language;
    const auto label = [&](TextKey key, QWidget* buddy) {
        auto* l = new QLabel(lang.LangText(key), this);
        l->setBuddy(buddy);
        return l;
    };
    const auto combo = [this](const QString& name) {
        auto* c = new QComboBox(this);
        c->setObjectName(name);
        EnterMovesOn(c);
        return c;
    };
    const auto text = [this](const QString& name, int maxLength, CharSet set) {
        auto* t = new QLineEdit(this);
        t->setObjectName(name);
        t->setMaxLength(maxLength);
        AttachTextRules(t, set);
        return t;
    };

    // The own identity and the timing.
    Text2 = text(QStringLiteral("Text2"), kSelfIdDigits, CharSet::Digits);
    Text2->installEventFilter(this);
    for (int i = 1; i <= 10; ++i)
        Combo1[static_cast<std::size_t>(i)] = combo(Indexed("Combo1", i));
    Check1 = new QCheckBox(lang.LangText(TextKey::SideToneLabel), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    EnterMovesOn(Check1);
    const std::array<TextKey, 11> labels = {TextKey::FtOwnId,         TextKey::FtStandardLabel,  TextKey::FtDecodeResponse,
                                            TextKey::FtToneLength,    TextKey::FtFirstToneTime,  TextKey::AutoResetTime,
                                            TextKey::FtDecodeTime,    TextKey::FtAutoRepeatInterval, TextKey::FtFirstDigitDelay,
                                            TextKey::FtPauseTime,     TextKey::FtPauseCode};
    auto* header = new QGridLayout;
    for (int i = 0; i <= 10; ++i) {
        QWidget* control = i == 0 ? static_cast<QWidget*>(Text2) : Combo1[static_cast<std::size_t>(i)];
        QLabel* l = label(labels[static_cast<std::size_t>(i)], control);
        l->setObjectName(Indexed("Label1", i));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Two label and control pairs share each grid row. Control 7 goes to row 3, with its label
        // in column 2 and the control in column 3.
        header->addWidget(l, i / 2, 2 * (i % 2));
        header->addWidget(control, i / 2, 2 * (i % 2) + 1);
    }
    // The side tone box fills the free half of row 5, beside control 10.
    header->addWidget(Check1, 5, 3);
    // Choosing a standard redraws the standard's table in Text1 and moves the tone length list to
    // that standard's length. ShowFromModel blocks this signal, so a stored length is not
    // replaced.
    connect(Combo1[1], &QComboBox::currentIndexChanged, this, [this](int index) {
        ShowStandardInfo(index);
        ShowListItem(Combo1[3], QString::number(StandardToneLength(index)));
    });
    // The pause time list is usable only when a pause code other than off is chosen.
    connect(Combo1[10], &QComboBox::currentIndexChanged, this, [this](int index) { Combo1[9]->setEnabled(index > 0); });

    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setContextMenuPolicy(Qt::NoContextMenu);
    Text1->setMinimumWidth(170);

    // The PTT-ID codes.
    auto* pttIds = new QHBoxLayout;
    for (int k = 0; k < 2; ++k) {
        const std::size_t kk = static_cast<std::size_t>(k);
        auto* frame = new QGroupBox(lang.LangText(k == 0 ? TextKey::PttIdBeginLabel : TextKey::PttIdEndLabel), this);
        frame->setObjectName(Indexed("Frame1", k));
        Text4[kk] = text(Indexed("Text4", k), kPttIdBoxLength, CharSet::Hex);
        connect(Text4[kk], &QLineEdit::editingFinished, this, [this, kk] {
            // Leaving a PTT-ID box rewrites it through StoreCode with the current identity text,
            // so the box shows the form the code will be stored in.
            Text4[kk]->setText(Q(StoreCode(S(Text4[kk]->text()), S(Text2->text()))));
        });
        Combo4[kk] = combo(Indexed("Combo4", k));
        Combo5[kk] = combo(Indexed("Combo5", k));
        // The same coupling as for the header standard, per PTT-ID frame. It is also blocked while
        // ShowFromModel fills these lists.
        connect(Combo4[kk], &QComboBox::currentIndexChanged, this, [this, kk](int index) {
            ShowStandardInfo(index);
            ShowListItem(Combo5[kk], QString::number(StandardToneLength(index)));
        });
        // The special call buttons are named Command2 and Command3 and get their text directly,
        // not through a language tag.
        QPushButton* special = MakeButton(frame, QStringLiteral("Command%1").arg(k + 2), TextKey{});
        special->setText(lang.LangText(TextKey::FtSpecialCall));
        const SpecialTarget target = k == 0 ? SpecialTarget::PttIdBegin : SpecialTarget::PttIdEnd;
        connect(special, &QPushButton::clicked, this, [this, target] { openSpecial(target); });
        auto* form = new QFormLayout(frame);
        QLabel* codeLabel = label(TextKey::FtCode, Text4[kk]);
        codeLabel->setObjectName(Indexed("Label2", k));
        form->addRow(codeLabel, Text4[kk]);
        form->addRow(label(TextKey::FtStandardColumn, Combo4[kk]), Combo4[kk]);
        form->addRow(label(TextKey::FtToneLength, Combo5[kk]), Combo5[kk]);
        form->addRow(QString(), special);
        pttIds->addWidget(frame);
    }
    pttIds->addWidget(buildInfoPanel());

    // The code list with its floating cell editors.
    MSHFlexGrid1 = new QTableWidget(kRows, kColumns, this);
    MSHFlexGrid1->setObjectName(QStringLiteral("MSHFlexGrid1"));
    QWidget* cells = MSHFlexGrid1->viewport();
    Text3 = new QLineEdit(cells);
    Text3->setObjectName(QStringLiteral("Text3"));
    Text3->setMaxLength(kCodeDigits);
    AttachTextRules(Text3, CharSet::Hex);
    Combo2 = new QComboBox(cells);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Combo3 = new QComboBox(cells);
    Combo3->setObjectName(QStringLiteral("Combo3"));
    Text6 = new QLineEdit(cells);
    Text6->setObjectName(QStringLiteral("Text6"));
    Text6->setMaxLength(kInfoNameLength);
    AttachTextRules(Text6, CharSet::NameText);
    for (QWidget* editor : {static_cast<QWidget*>(Text3), static_cast<QWidget*>(Combo2), static_cast<QWidget*>(Combo3),
                            static_cast<QWidget*>(Text6)}) {
        editor->hide();
        editor->installEventFilter(this);  // Enter moves through the grid
    }
    // Choosing a standard in the grid writes that standard's tone length straight into the entry
    // and its cell. The standard itself is stored only when the cell is committed. A negative
    // index, or no open row, is ignored, and EnterCell blocks this signal while it fills the list.
    connect(Combo2, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (CurTone5Row < 0 || index < 0)
            return;
        ShowStandardInfo(index);
        FiveToneCode& entry = WorkingCopy.CallList[static_cast<std::size_t>(CurTone5Row)];
        entry.ToneLength = static_cast<uint8_t>(StandardToneLength(index));
        MSHFlexGrid1->item(CurTone5Row, kToneLengthColumn)->setText(QString::number(entry.ToneLength));
    });
    connect(MSHFlexGrid1, &QTableWidget::currentCellChanged, this, [this](int row, int column) { EnterCell(row, column); });
    connect(MSHFlexGrid1, &QTableWidget::cellDoubleClicked, this, &Frm5Tone::cellDoubleClicked);
    // The open editor stays over its cell when the grid scrolls (also when moving to a cell
    // scrolls it into view).
    connect(MSHFlexGrid1->verticalScrollBar(), &QScrollBar::valueChanged, this, &Frm5Tone::placeCellEditor);
    connect(MSHFlexGrid1->horizontalScrollBar(), &QScrollBar::valueChanged, this, &Frm5Tone::placeCellEditor);
    QPushButton* special = MakeButton(this, QStringLiteral("Command1"), TextKey{});
    special->setText(lang.LangText(TextKey::FtSpecialCall));
    connect(special, &QPushButton::clicked, this, [this] { openSpecial(SpecialTarget::ListEntry); });

    const OkCancel buttons = MakeOkCancel(this);
    CommandOK = buttons.ok;
    CommandCancel = buttons.cancel;
    connect(CommandOK, &QPushButton::clicked, this, &Frm5Tone::CommandOK_Click);

    auto* top = new QHBoxLayout;
    top->addLayout(header, 1);
    top->addWidget(Text1);
    auto* gridRow = new QHBoxLayout;
    gridRow->addWidget(MSHFlexGrid1, 1);
    gridRow->addWidget(special, 0, Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(pttIds);
    layout->addLayout(gridRow, 1);
    layout->addLayout(buttons.row);
}

// Info codes are numbered 1 to kInfoCodeCount in Combo6. CurInfoCodeID is the Combo6 index plus
// one, and 0 means none is shown.
QGroupBox* Frm5Tone::buildInfoPanel()
{
    const Language& lang = ctx_.language;
    infoFrame_ = new QGroupBox(this);
    infoFrame_->setObjectName(QStringLiteral("Frame2"));
    Combo6 = new QComboBox(infoFrame_);
    Combo6->setObjectName(QStringLiteral("Combo6"));
    Combo6->addItems(Numbers(1, kInfoCodeCount));
    EnterMovesOn(Combo6);
    for (int k = 0; k < 2; ++k) {
        Combo7[static_cast<std::size_t>(k)] = new QComboBox(infoFrame_);
        Combo7[static_cast<std::size_t>(k)]->setObjectName(Indexed("Combo7", k));
        EnterMovesOn(Combo7[static_cast<std::size_t>(k)]);
    }
    // The item order here defines the kFunction constants near the top of the file.
    for (TextKey key : {TextKey::FtFunctionNone, TextKey::FtIndividualCall, TextKey::FtGroupCall, TextKey::RemoteKill,
                        TextKey::RemoteStun, TextKey::FtRevive, TextKey::FtReset})
        Combo7[0]->addItem(lang.LangText(key));
    Text5 = new QLineEdit(infoFrame_);
    Text5->setObjectName(QStringLiteral("Text5"));
    Text5->setMaxLength(kInfoDigits);
    AttachTextRules(Text5, CharSet::Hex);
    Text7 = new QLineEdit(infoFrame_);
    Text7->setObjectName(QStringLiteral("Text7"));
    Text7->setMaxLength(kInfoNameLength);
    AttachTextRules(Text7, CharSet::Any);
    connect(Combo6, &QComboBox::currentIndexChanged, this, &Frm5Tone::infoNumberChanged);
    connect(Combo7[0], &QComboBox::currentIndexChanged, this, &Frm5Tone::infoFunctionChanged);

    auto* form = new QFormLayout(infoFrame_);
    const std::array<std::pair<TextKey, QWidget*>, 5> rows = {{{TextKey::FtInfoCodeNumber, Combo6},
                                                               {TextKey::FtFunction, Combo7[0]},
                                                               {TextKey::FtDecodeResponse, Combo7[1]},
                                                               {TextKey::FtInfoDigits, Text5},
                                                               {TextKey::FtInfoName, Text7}}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        auto* l = new QLabel(lang.LangText(rows[i].first), infoFrame_);
        // The first row's label keeps no object name. The other four are named Label4_0 to
        // Label4_3.
        if (i > 0)
            l->setObjectName(Indexed("Label4", static_cast<int>(i) - 1));
        l->setBuddy(rows[i].second);
        form->addRow(l, rows[i].second);
    }
    return infoFrame_;
}

void Frm5Tone::FillLists()
{
    const Language& lang = ctx_.language;
    // The tone length lists hold 91 items, 30 to 120, so a length's index is its value minus 30.
    const QStringList toneLengths = Numbers(30, 120);
    for (QComboBox* c : {Combo3, Combo1[3], Combo5[0], Combo5[1]})
        c->addItems(toneLengths);
    for (QComboBox* c : {Combo2, Combo1[1], Combo4[0], Combo4[1]})
        c->addItems(StandardNames());
    for (TextKey key : {TextKey::ResponseNone, TextKey::ResponseAlert, TextKey::ResponseTranspond})
        Combo1[2]->addItem(lang.LangText(key));
    QStringList tenths;
    for (int v = 0; v <= 250; ++v)
        tenths << Q(FormatFixed(v / 10.0, 1, 1));
    // The list of tenths makes Time5's list index equal to its stored value: stored 12 shows
    // "1.2", and index 12 is saved back.
    Combo1[5]->addItems(tenths);
    for (QComboBox* c : {Combo1[4], Combo1[6], Combo1[8]})
        c->addItems(Numbers(10, 2550, 10));
    // This list starts at 0, so PauseTime's index equals its stored value, which is shown as ten
    // times that value.
    Combo1[9]->addItems(Numbers(0, 2550, 10));
    const QString off = lang.LangText(TextKey::TxForbidOff);
    Combo1[7]->addItem(off);
    // Count7 shows off at index 0, then 5 to 75 as numbers.
    Combo1[7]->addItems(Numbers(5, 75));
    // Pause codes: off, then single hex letters. SaveToModel stores a letter's HexDigitValue, so
    // "D" becomes 13.
    Combo1[10]->addItems({off, QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("F")});
}

void Frm5Tone::SetupGrid()
{
    const Language& lang = ctx_.language;
    QStringList headers;
    for (TextKey key : {TextKey::NumberColumn, TextKey::FtSpecialCall, TextKey::FtCode, TextKey::FtStandardColumn,
                        TextKey::FtToneLengthColumn, TextKey::FtNameColumn})
        headers << lang.LangText(key);
    MSHFlexGrid1->setHorizontalHeaderLabels(headers);
    MSHFlexGrid1->verticalHeader()->hide();
    MSHFlexGrid1->verticalHeader()->setDefaultSectionSize(Twips(500));
    MSHFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSHFlexGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    MSHFlexGrid1->setTabKeyNavigation(false);
    MSHFlexGrid1->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { background-color: rgb(0,0,155); color: white; }"));
    // The name column has width 0 and is hidden. It takes no room, and its cell editor is reached
    // only through code.
    const int widths[kColumns] = {400, 1250, 5300, 1600, 1800, 0};
    for (int c = 0; c < kColumns; ++c)
        MSHFlexGrid1->setColumnWidth(c, Twips(widths[c]));
    MSHFlexGrid1->setColumnHidden(kNameColumn, true);
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) {
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignCenter);
            // Only the number column gets text here. showRow never rewrites it, so row numbers
            // stay fixed at 0 to kRows − 1.
            if (c == kNumberColumn) {
                item->setText(QString::number(r));
                item->setBackground(QColor(0, 0, 255));
                item->setForeground(Qt::white);
            }
            MSHFlexGrid1->setItem(r, c, item);
        }
    // Every column in view, and eight rows.
    int width = 0;
    for (int c = 0; c < kColumns; ++c)
        width += Twips(widths[c]);
    MSHFlexGrid1->setMinimumSize(width + MSHFlexGrid1->verticalScrollBar()->sizeHint().width() + 2 * MSHFlexGrid1->frameWidth(),
                                 MSHFlexGrid1->horizontalHeader()->sizeHint().height() + Twips(500) * 8);
    // The minimum width already fits every column, so the horizontal bar is turned off.
    MSHFlexGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

QString Frm5Tone::ownId() const { return Text2->text(); }

// Any target other than PttIdBegin writes the end box.
void Frm5Tone::setPttIdText(SpecialTarget target, const QString& code)
{
    Text4[target == SpecialTarget::PttIdBegin ? 0 : 1]->setText(code);
}

void Frm5Tone::showRow(int row)
{
    // RepairCode may alter the working entry itself before it is shown.
    FiveToneCode& entry = WorkingCopy.CallList[static_cast<std::size_t>(row)];
    RepairCode(entry);
    // The row's texts are built against the identity text currently in the box, not the stored
    // SelfId.
    const CodeRowView view = ViewOfCode(entry, S(Text2->text()));
    QString kind;
    QString code = Q(view.code);
    switch (view.kind) {
    case CodeKind::DataMessage:
        kind = ctx_.language.LangText(TextKey::FtDataMessage);
        // A data message row shows the code, eight spaces, the message caption, then the message.
        code += QString(8, QLatin1Char(' ')) + ctx_.language.LangText(TextKey::FtMessageCaption) + Q(view.message);
        break;
    case CodeKind::PttId: kind = QStringLiteral("PTTID"); break;
    case CodeKind::Ani: kind = QStringLiteral("ANI"); break;
    case CodeKind::None: break;
    }
    const QString texts[kColumns] = {QString::number(row), kind, code, Q(view.standard), Q(view.toneLength), Q(view.name)};
    // The number column is skipped: its text from SetupGrid stays.
    for (int c = kKindColumn; c < kColumns; ++c)
        MSHFlexGrid1->item(row, c)->setText(texts[c]);
}

void Frm5Tone::ShowFromModel()
{
    FiveToneSettings& s = WorkingCopy;
    Text2->setText(Q(s.SelfId.trimmed()));
    {
        const QSignalBlocker block(Combo1[1]);  // the stored tone length wins over the standard's
        // An out-of-range standard shows as standard 0. The blocker keeps the stored tone length
        // from being replaced.
        Combo1[1]->setCurrentIndex(s.Standard < kFiveToneStandardCount ? s.Standard : 0);
    }
    ShowStandardInfo(Combo1[1]->currentIndex());
    Combo1[2]->setCurrentIndex(s.DecodeResponse <= 2 ? s.DecodeResponse : 0);
    // A tone length outside 30 to 120 is replaced with 70 in the working copy itself, not only in
    // the list.
    if (s.ToneLength < 30 || s.ToneLength > 120)
        s.ToneLength = 70;
    ShowListItem(Combo1[3], QString::number(s.ToneLength));
    ShowListItem(Combo1[4], QString::number(s.Time4 * 10));
    ShowListItem(Combo1[5], Q(FormatFixed(s.Time5 / 10.0, 1, 1)));
    ShowListItem(Combo1[6], QString::number(s.Time6 * 10));
    ShowListItem(Combo1[8], QString::number(s.FirstDigitDelay * 10));
    ShowListItem(Combo1[9], QString::number(s.PauseTime * 10));
    // A count of 4 or less shows off: the empty text matches no item, so item 0 is chosen.
    ShowListItem(Combo1[7], s.Count7 > 4 ? QString::number(s.Count7) : QString());
    // A nonzero pause code is shown as HexText of its low byte. Zero, or a text not in the list,
    // shows off.
    ShowListItem(Combo1[10], s.PauseCode != 0 ? Q(HexText(static_cast<unsigned>(s.PauseCode) & 0xFFu)) : QString());
    Combo1[9]->setEnabled(Combo1[10]->currentIndex() > 0);
    Check1->setChecked(s.SideTone != 0);
    for (std::size_t k = 0; k < 2; ++k) {
        FiveToneCode& code = k == 0 ? s.PttIdBegin : s.PttIdEnd;
        RepairCode(code);
        // The code is trimmed and then fitted to its stored DigitCount through CodeOfLength.
        const QString text = Q(CodeOfLength(code.Code.trimmed(), code.DigitCount));
        // A longer code from a data file is shown whole, never cut by the box.
        Text4[k]->setMaxLength(std::max<int>(kPttIdBoxLength, static_cast<int>(text.size())));
        Text4[k]->setText(text);
        const QSignalBlocker block(Combo4[k]);
        Combo4[k]->setCurrentIndex(code.Standard);
        ShowListItem(Combo5[k], QString::number(code.ToneLength));
    }
    // CurInfoCodeID is cleared first, so infoNumberChanged does not save the previous panel over
    // the freshly shown copy. When Combo6 already shows index 0, setCurrentIndex would raise no
    // signal, so the handler is called directly.
    CurInfoCodeID = 0;
    if (Combo6->currentIndex() == 0)
        infoNumberChanged(0);
    else
        Combo6->setCurrentIndex(0);
    for (int r = 0; r < kRows; ++r)
        showRow(r);
}

// codeId is the identity that codes typed in the dialog are stored for. carryOverOwnId passes the
// old identity, and OK passes the new one.
void Frm5Tone::SaveToModel(const std::string& codeId)
{
    FiveToneSettings& s = WorkingCopy;
    if (loaded_.changed(Text2)) {
        const std::string id = S(Text2->text());
        // SelfId is stored with a trailing NUL, while SelfIdLength counts only the digits.
        s.SelfId = id + '\0';
        s.SelfIdLength = static_cast<uint8_t>(id.size());
    }
    // Each value from its control, when the control changed: a value a list cannot show stays.
    const auto store = [this](auto& field, const QWidget* control, int value) {
        if (loaded_.changed(control))
            field = static_cast<std::remove_reference_t<decltype(field)>>(value);
    };
    store(s.Standard, Combo1[1], Combo1[1]->currentIndex());
    store(s.DecodeResponse, Combo1[2], Combo1[2]->currentIndex());
    store(s.ToneLength, Combo1[3], NumberShown(Combo1[3]));
    store(s.Time4, Combo1[4], Combo1[4]->currentIndex() + 1);
    store(s.Time5, Combo1[5], Combo1[5]->currentIndex());
    store(s.Time6, Combo1[6], Combo1[6]->currentIndex() + 1);
    // Off stores 0. Any other item stores its shown count, 5 to 75.
    store(s.Count7, Combo1[7], Combo1[7]->currentIndex() == 0 ? 0 : NumberShown(Combo1[7]));
    store(s.FirstDigitDelay, Combo1[8], Combo1[8]->currentIndex() + 1);
    store(s.PauseTime, Combo1[9], Combo1[9]->currentIndex());
    // Off stores 0. Otherwise the first character of the shown letter is read as a hex digit.
    store(s.PauseCode, Combo1[10], Combo1[10]->currentIndex() == 0 ? 0 : HexDigitValue(S(Combo1[10]->currentText()).at(0)));
    store(s.SideTone, Check1, Check1->isChecked() ? 1 : 0);
    for (std::size_t k = 0; k < 2; ++k) {
        FiveToneCode& code = k == 0 ? s.PttIdBegin : s.PttIdEnd;
        if (loaded_.changed(Text4[k])) {
            const std::string stored = StoreCode(S(Text4[k]->text()), codeId);
            code.Code = stored;
            code.DigitCount = static_cast<uint8_t>(stored.size());
        }
        store(code.Standard, Combo4[k], Combo4[k]->currentIndex());
        store(code.ToneLength, Combo5[k], NumberShown(Combo5[k]));
    }
    // List codes are stored against loadedList_, the call list as it was last shown.
    StoreListCodes(s, codeId, loadedList_);
    // The info code on screen is saved too, since it is written into InfoCodes only when the panel
    // switches.
    if (CurInfoCodeID > 0)
        SaveInfoCode();
}

void Frm5Tone::ShowStandardInfo(int standard)
{
    const Language& lang = ctx_.language;
    const ToneTableCaptions captions{S(lang.LangText(TextKey::FtFrequency)), S(lang.LangText(TextKey::FtToneLengthCaption)),
                                     S(lang.LangText(TextKey::FtGroupTone)), S(lang.LangText(TextKey::FtRepeatTone))};
    // Column captions come from the current language. The text for the standard comes from
    // StandardInfoText.
    Text1->setPlainText(Q(StandardInfoText(standard, captions)));
}

void Frm5Tone::infoNumberChanged(int index)
{
    // The info code being left is saved before the number moves on. Index 0 selects info code 1,
    // which is InfoCodes[0].
    if (CurInfoCodeID > 0)
        SaveInfoCode();
    CurInfoCodeID = index + 1;
    // The frame title is the frame caption followed by the chosen number.
    infoFrame_->setTitle(ctx_.language.LangText(TextKey::FtInfoCodeFrame) + Combo6->currentText());
    ShowInfoCode();
}

void Frm5Tone::ShowInfoCode()
{
    const FiveToneInfoCode& info = WorkingCopy.InfoCodes[static_cast<std::size_t>(CurInfoCodeID - 1)];
    // A stored function beyond reset shows as none.
    const int function = info.DecodeFunction <= kFunctionReset ? info.DecodeFunction : kFunctionNone;
    {
        // The blocker stops the index change from rebuilding the response list.
        // infoFunctionChanged is then called once directly.
        const QSignalBlocker block(Combo7[0]);
        Combo7[0]->setCurrentIndex(function);
    }
    infoFunctionChanged(function);
    // A response the function fixes keeps the fixed value.
    if (Combo7[1]->isEnabled() && info.DecodeResponse < Combo7[1]->count())
        Combo7[1]->setCurrentIndex(info.DecodeResponse);
    // Stored digits are trimmed, then cut to DigitCount.
    Text5->setText(Q(info.Digits.trimmed().substr(0, info.DigitCount)));
    Text7->setText(Text7->isEnabled() ? Q(info.Name.trimmed()) : QString());
    // This snapshot lets SaveInfoCode skip a code that was shown and left unchanged.
    infoShown_.remember({Combo7[0], Combo7[1], Text5, Text7});
}

void Frm5Tone::SaveInfoCode()
{
    // An info code shown and left as it was keeps every stored byte.
    if (!infoShown_.anyChanged({Combo7[0], Combo7[1], Text5, Text7}))
        return;
    FiveToneInfoCode& info = WorkingCopy.InfoCodes[static_cast<std::size_t>(CurInfoCodeID - 1)];
    info.DecodeFunction = static_cast<uint8_t>(Combo7[0]->currentIndex());
    // The response list can have no current item (index -1). That case stores 0.
    info.DecodeResponse = static_cast<uint8_t>(std::max(0, Combo7[1]->currentIndex()));
    info.Digits = S(Text5->text());
    info.DigitCount = static_cast<uint8_t>(Text5->text().size());
    // Digits are stored as typed, with DigitCount set to their length. The name is stored trimmed.
    info.Name = TrimmedText(S(Text7->text()));
}

void Frm5Tone::infoFunctionChanged(int function)
{
    const Language& lang = ctx_.language;
    // The chosen response survives the rebuild where it still fits. For an individual call the
    // list has two items, so a kept index of 2 is clamped to 1 before being reset to 0.
    const int kept = Combo7[1]->currentIndex();
    Combo7[1]->clear();
    const bool individual = function == kFunctionIndividual;
    for (TextKey key : {TextKey::ResponseNone, TextKey::ResponseAlert, TextKey::ResponseTranspond})
        if (!individual || key != TextKey::ResponseTranspond)
            Combo7[1]->addItem(lang.LangText(key));
    Combo7[1]->setCurrentIndex(std::clamp(kept, 0, Combo7[1]->count() - 1));
    const bool fixedNone = function == kFunctionGroup || function == kFunctionReset;
    // Functions 3 to 5 (kill, stun, revive) fix the response to transpond, and group and reset fix
    // it to none. Fixed responses disable the list, while an individual call is reset to none but
    // stays editable.
    const bool fixedTranspond = function >= 3 && function <= 5;
    if (fixedNone || individual)
        Combo7[1]->setCurrentIndex(0);
    if (fixedTranspond)
        Combo7[1]->setCurrentIndex(2);
    Combo7[1]->setEnabled(!fixedNone && !fixedTranspond);
    // Only none and reset have no name: the name box is disabled and emptied for them.
    const bool named = function != kFunctionNone && function != kFunctionReset;
    Text7->setEnabled(named);
    if (!named)
        Text7->clear();
}

bool Frm5Tone::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Text2 && event->type() == QEvent::FocusOut) {
        // OK checks the identity itself.
        if (LeftForAnotherControl(*static_cast<QFocusEvent*>(event), {CommandOK, CommandCancel}))
            leaveOwnId();
        // Focus events are never consumed.
        return false;
    }
    if (!IsEnter(event))
        return false;
    // Enter on the last row wraps to row 0.
    const int nextRow = CurTone5Row + 1 < kRows ? CurTone5Row + 1 : 0;
    // Enter moves along a row: standard goes to tone length; tone length and name go to the next
    // row; a code goes to its standard, or to the next row when it is empty. The kind column opens
    // no editor.
    if (watched == Combo2)
        moveToCell(CurTone5Row, kToneLengthColumn);
    else if (watched == Combo3)
        moveToCell(nextRow, kCodeColumn);
    else if (watched == Text3)
        moveToCell(Text3->text().isEmpty() ? nextRow : CurTone5Row, Text3->text().isEmpty() ? kCodeColumn : kStandardColumn);
    else if (watched == Text6)
        moveToCell(nextRow, kKindColumn);
    else
        return false;
    return true;
}

void Frm5Tone::leaveOwnId()
{
    // While this runs, a nested focus-out from the message box or the redraw returns at once.
    if (leavingOwnId_)
        return;
    leavingOwnId_ = true;
    // Only an identity of exactly kSelfIdDigits digits is carried over.
    if (Text2->text().size() == kSelfIdDigits) {
        // The focus may have gone to a cell editor just opened: it opens again on the new rows.
        const int row = CurTone5Row, column = CurTone5Col;
        carryOverOwnId();
        // The redraw in carryOverOwnId closes the cell editor. If one was open, it is reopened on
        // the same cell over the new rows.
        if (row >= 0 && CurTone5Row < 0)
            EnterCell(row, column);
    } else {
        BoxMessageSink(ctx_.boxes, ctx_.language, this).show(Message::Key(TextKey::IdNeedsFiveDigits));
        // The focus is handed back only after the current focus change finishes. Setting it at
        // once would be overridden by the control the user moved to.
        QTimer::singleShot(0, Text2, [this] { Text2->setFocus(); });
    }
    leavingOwnId_ = false;
}

// A changed own identity is carried into the codes that name it, whether the box was left or
// OK was clicked straight from it.
void Frm5Tone::carryOverOwnId()
{
    const std::string previous = WorkingCopy.SelfId.trimmed();
    // Nothing happens when the box equals the snapshot or the stored identity.
    if (!loaded_.changed(Text2) || S(Text2->text()) == previous)
        return;
    // Closing the editor commits any pending cell under the old identity.
    closeCellEditor();
    // The codes are stored as they were made, for the old identity, then carried over.
    SaveToModel(previous);
    UpdateSelfIdCodes(WorkingCopy, S(Text2->text()), previous);
    ShowFromModel();
    // The redraw and a new snapshot make the carried-over values the new baseline, so they are not
    // carried over twice.
    rememberShown();
}

void Frm5Tone::EnterCell(int row, int column)
{
    if (!FormReady || (row == CurTone5Row && column == CurTone5Col))
        return;
    // The old cell is committed and closed before any check, so a cell that opens no editor still
    // ends the previous edit.
    closeCellEditor();
    // The number and kind columns never get an editor.
    if (row < 0 || column < kCodeColumn)
        return;
    const bool special = !MSHFlexGrid1->item(row, kKindColumn)->text().isEmpty();
    if (column == kCodeColumn && special)
        return;  // changed through the special call window, or reset by a double click
    // Standard, tone length and name can be edited only on rows with a code, or on PTT-ID rows.
    if (column > kCodeColumn && MSHFlexGrid1->item(row, kCodeColumn)->text().isEmpty() &&
        MSHFlexGrid1->item(row, kKindColumn)->text() != QLatin1String("PTTID"))
        return;
    CurTone5Row = row;
    CurTone5Col = column;
    const QString cell = MSHFlexGrid1->item(row, column)->text();
    // This is the baseline CommitCellEdit compares against.
    cellFilled_ = cell;
    switch (column) {
    case kCodeColumn: Text3->setText(cell); break;
    case kStandardColumn: {
        const QSignalBlocker block(Combo2);
        ShowListItem(Combo2, cell);
        break;
    }
    // A tone length the list lacks shows as 70.
    case kToneLengthColumn: ShowListItem(Combo3, cell, QStringLiteral("70")); break;
    default: Text6->setText(cell); break;
    }
    QWidget* editor = cellEditor();
    placeCellEditor();
    editor->show();
    editor->setFocus();
}

void Frm5Tone::CommitCellEdit()
{
    // Returns early when no editor is open.
    if (CurTone5Row < 0 || CurTone5Col < kCodeColumn)
        return;
    // A cell left as it was filled stores nothing: its entry keeps every stored byte.
    const QWidget* editor = cellEditor();
    const QString now = editor == Text3 ? Text3->text() : editor == Combo2 ? Combo2->currentText()
                        : editor == Combo3 ? Combo3->currentText() : Text6->text();
    if (now == cellFilled_)
        return;
    FiveToneCode& entry = WorkingCopy.CallList[static_cast<std::size_t>(CurTone5Row)];
    switch (CurTone5Col) {
    case kCodeColumn: {
        // The code is stored through StoreCode against the identity text in the box. The digit
        // count follows the stored text.
        const std::string v = StoreCode(S(Text3->text()), S(Text2->text()));
        entry.Code = v;
        entry.DigitCount = static_cast<uint8_t>(v.size());
        // An emptied code marks the entry as empty.
        entry.IsEmpty = v.empty() ? 1 : 0;
        break;
    }
    case kStandardColumn:
        entry.Standard = static_cast<uint8_t>(Combo2->currentIndex());
        break;
    case kToneLengthColumn:
        entry.ToneLength = static_cast<uint8_t>(NumberShown(Combo3));
        break;
    default:
        entry.Name = TrimmedText(S(Text6->text()));
        break;
    }
    // The row is redrawn from the entry, so the cell shows the stored form.
    showRow(CurTone5Row);
}

QWidget* Frm5Tone::cellEditor() const
{
    switch (CurTone5Col) {
    case kCodeColumn: return Text3;
    case kStandardColumn: return Combo2;
    case kToneLengthColumn: return Combo3;
    case kNameColumn: return Text6;
    // Returns null when no editor is open (column -1), which placeCellEditor checks.
    default: return nullptr;
    }
}

void Frm5Tone::placeCellEditor()
{
    if (QWidget* editor = cellEditor())
        editor->setGeometry(MSHFlexGrid1->visualItemRect(MSHFlexGrid1->item(CurTone5Row, CurTone5Col)));
}

void Frm5Tone::closeCellEditor()
{
    // The commit runs before the current cell is cleared, because it needs CurTone5Row and
    // CurTone5Col.
    CommitCellEdit();
    CurTone5Row = -1;
    CurTone5Col = -1;
    // The focus leaves first: a focused editor that hides would hand it on to the next cell.
    if (Text3->hasFocus() || Combo2->hasFocus() || Combo3->hasFocus() || Text6->hasFocus())
        MSHFlexGrid1->setFocus();
    for (QWidget* editor : {static_cast<QWidget*>(Text3), static_cast<QWidget*>(Combo2), static_cast<QWidget*>(Combo3),
                            static_cast<QWidget*>(Text6)})
        editor->hide();
}

void Frm5Tone::moveToCell(int row, int column)
{
    MSHFlexGrid1->setCurrentCell(row, column);
    // When the target cell opens no editor, the grid takes the focus so the keys keep working.
    if (CurTone5Row < 0)
        MSHFlexGrid1->setFocus();
}

void Frm5Tone::cellDoubleClicked(int row, int column)
{
    // Only the code cell of a row that shows a kind can be reset.
    if (column != kCodeColumn || MSHFlexGrid1->item(row, kKindColumn)->text().isEmpty())
        return;
    if (ctx_.boxes.ask(this, Icon::Question, AppTitle(), QStringLiteral("Reset Special Call of this channel,OK or Not?"),
                       Buttons::OkCancel) != Answer::Ok)
        return;
    FiveToneCode& entry = WorkingCopy.CallList[static_cast<std::size_t>(row)];
    entry.DigitCount = 0;
    entry.Code = std::string();
    entry.IsEmpty = 1;  // an entry without a code is no entry, as when a code cell is emptied
    showRow(row);
}

void Frm5Tone::openSpecial(SpecialTarget target)
{
    int row = -1;
    if (target == SpecialTarget::ListEntry) {
        // The row is the open editor's row, or the grid's current row. The editor is closed and
        // committed before FrmSpecial opens, so it sees the stored entry.
        row = CurTone5Row >= 0 ? CurTone5Row : MSHFlexGrid1->currentRow();
        closeCellEditor();
    }
    FrmSpecial special(ctx_, *this, target, row, this);
    ctx_.dialogs.run(special);
}

void Frm5Tone::CommandOK_Click()
{
    // The length is checked first. The focus-out check is skipped when OK is clicked straight from
    // the box.
    if (Text2->text().size() != kSelfIdDigits) {
        BoxMessageSink(ctx_.boxes, ctx_.language, this).show(Message::Key(TextKey::IdNeedsFiveDigits));
        Text2->setFocus();
        return;
    }
    // The order matters: commit the open cell, carry the identity into the codes, then save
    // everything under the new identity.
    closeCellEditor();
    carryOverOwnId();
    SaveToModel(S(Text2->text()));
    // Every problem is shown, and any problem keeps the dialog open with nothing copied to the
    // model.
    const std::vector<Message> problems = IsInfoKillStunWakenOK(WorkingCopy);
    BoxMessageSink sink(ctx_.boxes, ctx_.language, this);
    for (const Message& m : problems)
        sink.show(m);
    if (!problems.empty())
        return;
    EditingModel& model = ctx_.document.Model;
    model.FiveTone = WorkingCopy;
    // After the copy, RevalidateFiveToneIndexes runs on the whole model with the new five-tone
    // settings.
    RevalidateFiveToneIndexes(model, model.FiveTone);
    Q_EMIT ctx_.events.modelChanged();
    accept();
}

}  // namespace tq8615::app
