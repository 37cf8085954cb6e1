/*
 * Builds the 2-tone editor: a header frame of lists, tone boxes and a side-tone check above a
 * table of kTwoToneEntries code rows whose tone and name cells are edited through line edits made
 * by TwoToneCellEditors. Everything works on WorkingCopy, a copy of the model's 2-tone block taken
 * at construction. Each committed cell goes through CommitTwoToneCell and its row is redrawn from
 * the copy, so the grid shows what the copy holds rather than the raw typed text. OK stores the
 * header against the state first shown, commits any cell still open, writes the copy back and
 * signals modelChanged.
 */
#include "frm_two_tone.h"

#include "input_rules.h"

#include "app/app_context.h"
#include "app/dialog_util.h"
#include "model/text_util.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include <functional>

namespace tq8615::app {

namespace {

// Longest name a name cell accepts.
constexpr int kNameLength = 7;

// For example Indexed("Combo2", 0) gives "Combo2_0", the object names the language file's tags
// match.
QString Indexed(const char* name, int i) { return QString::fromLatin1(name) + QLatin1Char('_') + QString::number(i); }
QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// The edit boxes over the grid's cells: Text1 over a tone, Text3 over a name. Leaving a
// cell commits it; Enter commits and goes where the grid's rules lead.
class TwoToneCellEditors : public QStyledItemDelegate {
public:
    using Commit = std::function<void(int row, int column, const QString& text)>;
    using Move = std::function<void(const TwoToneCell& cell)>;

    // commit and move lead back to Frm2Tone's commitCell and moveToCell.
    TwoToneCellEditors(QObject* parent, Commit commit, Move move)
        : QStyledItemDelegate(parent), commit_(std::move(commit)), move_(std::move(move))
    {
    }

    // One factory serves every editable column: the name column gets name characters up to
    // kNameLength, the tone columns decimal digits with no set length.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        auto* box = new QLineEdit(parent);
        const bool name = index.column() == kNameColumn;
        box->setObjectName(name ? QStringLiteral("Text3") : QStringLiteral("Text1"));
        AttachTextRules(box, name ? CharSet::NameText : CharSet::Decimal);
        if (name)
            box->setMaxLength(kNameLength);
        // Remembered so OK can commit a box that is still open; the QPointer becomes null if the
        // box is deleted elsewhere.
        open_ = box;
        return box;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        static_cast<QLineEdit*>(editor)->setText(index.data().toString());
    }

    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override
    {
        // Table rows count from 0 and Frm2Tone rows from 1, so table row 0 is committed as row 1.
        // The cell text is not set here; showRow redraws it from the working copy.
        commit_(index.row() + 1, index.column(), static_cast<QLineEdit*>(editor)->text());
    }

    void destroyEditor(QWidget* editor, const QModelIndex& index) const override
    {
        // Forgotten before the box is destroyed, so openEditor never hands out a dying box.
        open_.clear();
        QStyledItemDelegate::destroyEditor(editor, index);
    }

    // The box being edited, for OK to commit it.
    QLineEdit* openEditor() const { return open_; }

protected:
    // Runs before the box's own rules, which would take Enter as Tab.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only Enter is taken over; every other key and event goes on to the base class.
        auto* box = qobject_cast<QLineEdit*>(watched);
        if (box && event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                auto* view = qobject_cast<QTableWidget*>(parent());
                const QModelIndex at = view->currentIndex();
                // Read before the commit and close, while the box still holds what was typed;
                // TwoToneNextCell uses it to choose where Enter leads from an empty first tone.
                const bool emptyFirstTone = at.column() == kFirstToneColumn && box->text().isEmpty();
                // Commit first so the copy holds the value, then close, then move; for example
                // Enter in table row 0, column 1 asks TwoToneNextCell(1, 1, ...).
                Q_EMIT commitData(box);
                Q_EMIT closeEditor(box, NoHint);
                move_(TwoToneNextCell(at.row() + 1, at.column(), emptyFirstTone));
                // Swallowing Enter keeps it from reaching the box's own text rules, which would
                // turn it into a Tab.
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(watched, event);
    }

private:
    Commit commit_;
    Move move_;
    // Mutable because createEditor and destroyEditor are const.
    mutable QPointer<QLineEdit> open_;
};

Frm2Tone::Frm2Tone(AppContext& context, QWidget* parent)
    : QDialog(parent), WorkingCopy(context.document.Model.TwoTone), ctx_(context)
{
    setObjectName(QStringLiteral("Frm2Tone"));
    // Its texts are in the language file's "OPTION" section, which tags do not reach.
    setWindowTitle(ctx_.language.LangText(TextKey::TwoToneCaption));
    const OkCancel buttons = MakeOkCancel(this);
    CommandOK = buttons.ok;
    CommandCancel = buttons.cancel;
    connect(CommandOK, &QPushButton::clicked, this, &Frm2Tone::CommandOK_Click);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildHeader());
    layout->addWidget(buildGrid(), 1);
    layout->addLayout(buttons.row);
    ApplyLanguage(this, ctx_.language);
    // The grid is announced by the window's title.
    MSHFlexGrid1->setAccessibleName(windowTitle());

    showHeader();
    // Taken right after showHeader, so it holds exactly what the controls first show;
    // CommandOK_Click compares against it.
    loadedHeader_ = headerShown();
    for (int row = 1; row <= kTwoToneEntries; ++row)
        showRow(row);
    // Connected after showHeader, which calls formatChanged itself; later changes of the format
    // reach it through this signal.
    connect(Combo2[0], &QComboBox::currentIndexChanged, this, &Frm2Tone::formatChanged);
}

Frm2Tone::~Frm2Tone() { SilenceControls(this); }

QWidget* Frm2Tone::buildHeader()
{
    const Language& lang = ctx_.language;
    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setTitle(lang.LangText(TextKey::TwoToneDecodeFrame));
    auto* grid = new QGridLayout(frame);
    // The label goes in grid column 2*column and the control next to it: column 1 puts the label
    // in grid column 2 and the control in 3.
    const auto place = [&](QWidget* control, const QString& caption, int row, int column) {
        auto* label = new QLabel(caption, frame);
        label->setBuddy(control);
        grid->addWidget(label, row, 2 * column);
        grid->addWidget(control, row, 2 * column + 1);
    };
    const auto combo = [&](const char* name, int i, const QStringList& items) {
        auto* c = new QComboBox(frame);
        c->setObjectName(Indexed(name, i));
        c->addItems(items);
        EnterMovesOn(c);
        return c;
    };

    QStringList formats;
    for (const char* f : kTwoToneFormatNames)
        formats << QString::fromLatin1(f);
    Combo2[0] = combo("Combo2", 0, formats);
    place(Combo2[0], lang.LangText(TextKey::TwoToneDecodeFormat), 0, 0);
    Combo2[1] = combo("Combo2", 1, {lang.LangText(TextKey::ResponseNone), lang.LangText(TextKey::ResponseAlert),
                                    lang.LangText(TextKey::ResponseTranspond)});
    place(Combo2[1], lang.LangText(TextKey::TwoToneDecodeResponse), 0, 1);

    for (int k = 0; k < kToneBoxes; ++k) {
        auto* box = new QLineEdit(frame);
        box->setObjectName(Indexed("Text2", k));
        AttachTextRules(box, CharSet::Decimal);
        connect(box, &QLineEdit::editingFinished, box,
                [box] { box->setText(Q(PlainToneText(LeftToneBoxValue(box->text().toStdString())))); });
        // The letter follows the box position: box 0 is A, box 2 is C.
        const QString caption = lang.LangText(TextKey::TwoToneToneLabel) + QLatin1Char(' ') + QLatin1Char(static_cast<char>('A' + k));
        // Two boxes per grid row starting at row 1: box 3 goes to row 2, column 1.
        place(box, caption, 1 + k / 2, k % 2);
        Text2[static_cast<std::size_t>(k)] = box;
    }

    QStringList toneTimes, intervals, resetTimes;
    for (int i = 0; i < kToneTimes; ++i)
        toneTimes << Q(FormatFixed((i + 5) / 10.0, 1, 1));
    for (int i = 0; i < kIntervals; ++i)
        intervals << QString::number(i * 100);
    for (int i = 0; i < kAutoResetTimes; ++i)
        resetTimes << Q(FormatFixed(i / 10.0, 1, 1));
    const TextKey timeKeys[] = {TextKey::TwoToneFirstToneTime, TextKey::TwoToneSecondToneTime, TextKey::TwoToneLongToneTime};
    for (int k = 0; k < 3; ++k) {
        Combo1[static_cast<std::size_t>(k)] = combo("Combo1", k, toneTimes);
        // The three tone times fill rows 3 and 4: Combo1[0] at row 3 column 0, Combo1[1] at row 3
        // column 1, Combo1[2] at row 4 column 0, next to the interval.
        place(Combo1[static_cast<std::size_t>(k)], lang.LangText(timeKeys[k]), 3 + k / 2, k % 2);
    }
    Combo1[3] = combo("Combo1", 3, intervals);
    place(Combo1[3], lang.LangText(TextKey::TwoToneInterval), 4, 1);
    Combo1[4] = combo("Combo1", 4, resetTimes);
    place(Combo1[4], lang.LangText(TextKey::AutoResetTime), 5, 0);
    Check1 = new QCheckBox(frame);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setText(lang.LangText(TextKey::SideToneLabel));
    EnterMovesOn(Check1);
    grid->addWidget(Check1, 5, 3);
    return frame;
}

QWidget* Frm2Tone::buildGrid()
{
    const Language& lang = ctx_.language;
    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame2"));
    frame->setTitle(lang.LangText(TextKey::TwoToneCodesFrame));
    // Column 0 is the row number; columns from kFirstToneColumn to kNameColumn map onto the row
    // texts one position lower, as showRow shows.
    MSHFlexGrid1 = new QTableWidget(kTwoToneEntries, 4, frame);
    MSHFlexGrid1->setObjectName(QStringLiteral("MSHFlexGrid1"));
    MSHFlexGrid1->setHorizontalHeaderLabels({lang.LangText(TextKey::NumberColumn), lang.LangText(TextKey::TwoToneFirstToneColumn),
                                             lang.LangText(TextKey::TwoToneSecondToneColumn), lang.LangText(TextKey::TwoToneNameColumn)});
    MSHFlexGrid1->verticalHeader()->hide();
    MSHFlexGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    MSHFlexGrid1->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    MSHFlexGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    MSHFlexGrid1->setMinimumSize(420, 300);
    // CurrentChanged opens a cell's box as soon as it becomes current, which moveToCell relies on.
    MSHFlexGrid1->setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::DoubleClicked
                                  | QAbstractItemView::SelectedClicked | QAbstractItemView::AnyKeyPressed);
    for (int row = 1; row <= kTwoToneEntries; ++row) {
        // The number is not a cell to stop at; it keeps the text colour of the others.
        auto* number = new QTableWidgetItem(QString::number(row));
        number->setFlags(Qt::NoItemFlags);
        number->setForeground(palette().text());
        number->setTextAlignment(Qt::AlignCenter);
        MSHFlexGrid1->setItem(row - 1, 0, number);
        for (int column = kFirstToneColumn; column <= kNameColumn; ++column) {
            auto* cell = new QTableWidgetItem;
            Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
            // Cells TwoToneCellCommits refuses can be selected but open no box.
            if (TwoToneCellCommits(row, column))
                flags |= Qt::ItemIsEditable;
            cell->setFlags(flags);
            MSHFlexGrid1->setItem(row - 1, column, cell);
        }
    }
    // The grid is the delegate's parent; the delegate's Enter handling casts its parent to
    // QTableWidget.
    cellEditors_ = new TwoToneCellEditors(
        MSHFlexGrid1, [this](int row, int column, const QString& text) { commitCell(row, column, text); },
        [this](const TwoToneCell& cell) { moveToCell(cell); });
    MSHFlexGrid1->setItemDelegate(cellEditors_);
    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(MSHFlexGrid1);
    return frame;
}

void Frm2Tone::showHeader()
{
    // The block's header becomes list positions, tone values and the check state the controls
    // take.
    const TwoToneHeaderView v = ShowTwoToneHeader(WorkingCopy.Header);
    Combo2[0]->setCurrentIndex(v.format);
    Combo2[1]->setCurrentIndex(v.decodeResponse);
    for (std::size_t k = 0; k < kToneBoxes; ++k)
        Text2[k]->setText(Q(PlainToneText(v.tones[k])));
    // Only the tone-time lists are set here; the interval and auto reset lists are at fixed
    // positions 3 and 4.
    for (std::size_t k = 0; k < v.toneTimes.size(); ++k)
        Combo1[k]->setCurrentIndex(v.toneTimes[k]);
    Combo1[3]->setCurrentIndex(v.interval);
    Combo1[4]->setCurrentIndex(v.autoResetTime);
    Check1->setChecked(v.sideTone);
    // Called directly because the format signal is not yet connected during construction.
    formatChanged();
}

void Frm2Tone::showRow(int row)
{
    // Rows count from 1; column 1 shows texts[0].
    const auto texts = TwoToneRowTexts(WorkingCopy.Entries[static_cast<std::size_t>(row - 1)]);
    for (int column = kFirstToneColumn; column <= kNameColumn; ++column)
        MSHFlexGrid1->item(row - 1, column)->setText(Q(texts[static_cast<std::size_t>(column - 1)]));
}

void Frm2Tone::formatChanged()
{
    // Only the two boxes the chosen format uses are enabled; the others keep their text. If the
    // format's tones are 0 and 2, boxes A and C are enabled.
    const FormatTones tones = TonesOfFormat(Combo2[0]->currentIndex());
    for (int k = 0; k < kToneBoxes; ++k)
        Text2[static_cast<std::size_t>(k)]->setEnabled(k == tones.first || k == tones.second);
}

void Frm2Tone::commitCell(int row, int column, const QString& text)
{
    CommitTwoToneCell(WorkingCopy, row, column, text.toStdString());
    // Redrawing from the copy replaces the typed text with the value as CommitTwoToneCell stored
    // it.
    showRow(row);
}

void Frm2Tone::moveToCell(const TwoToneCell& cell)
{
    MSHFlexGrid1->setCurrentCell(cell.row - 1, cell.column);  // a new current cell opens its box
    // Setting the cell that is already current opens no box, so in that case the box is opened
    // explicitly.
    if (!cellEditors_->openEditor())
        MSHFlexGrid1->editItem(MSHFlexGrid1->item(cell.row - 1, cell.column));
}

TwoToneHeaderView Frm2Tone::headerShown() const
{
    TwoToneHeaderView v;
    v.format = Combo2[0]->currentIndex();
    v.decodeResponse = Combo2[1]->currentIndex();
    for (std::size_t k = 0; k < kToneBoxes; ++k)
        v.tones[k] = LeftToneBoxValue(Text2[k]->text().toStdString());
    for (std::size_t k = 0; k < v.toneTimes.size(); ++k)
        v.toneTimes[k] = Combo1[k]->currentIndex();
    v.interval = Combo1[3]->currentIndex();
    v.autoResetTime = Combo1[4]->currentIndex();
    v.sideTone = Check1->isChecked();
    return v;
}

void Frm2Tone::CommandOK_Click()
{
    // The shown header is compared with loadedHeader_, and StoreTwoToneHeader writes into the
    // copy's header.
    StoreTwoToneHeader(headerShown(), loadedHeader_, WorkingCopy.Header);
    // A box still open has not committed; commitData runs setModelData and so commitCell, which
    // must happen before the copy is written back.
    if (QLineEdit* box = cellEditors_->openEditor())
        Q_EMIT cellEditors_->commitData(box);
    EditingModel& model = ctx_.document.Model;
    model.TwoTone = WorkingCopy;
    // Runs after the block is replaced, so it sees the new codes.
    RecheckSignalCodes(model, model.TwoTone, model.FiveTone);
    // Lets other views refresh from the changed model.
    Q_EMIT ctx_.events.modelChanged();
    accept();
}

}  // namespace tq8615::app
