/*
 * Shows the communication book as a grid of kCommuBookSize rows and three columns (row number,
 * call ID, name) over WorkingBook, a copy of the model's book taken when the dialog is built. Only
 * one line editor exists: enterCell moves it over the chosen call ID or name cell, and
 * CommitBookEdit writes its text back into WorkingBook when that cell is left. Import replaces the
 * working copy from a book file and redraws the grid, and export writes the working copy to a
 * file. OK commits any open edit, copies the working book into the model and emits modelChanged.
 */
#include "frm_commu_book.h"

#include "input_rules.h"

#include "app/app_context.h"
#include "app/dialog_util.h"
#include "app/message_box.h"
#include "files/book_file.h"
#include "model/commu_book_edit.h"

#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace tq8615::app {

namespace {

const QColor kHeaderColour(0, 0, 155);
const QColor kNumberColour(0, 0, 255);
// Widths of the number, call ID and name columns, in the order of the header array. Each goes
// through Twips before use, and their sum sets the grid's minimum width.
constexpr int kColumnWidths[] = {500, 1000, 1500};  // twips

// Cells are selectable but lack ItemIsEditable, so typing never reaches the table's own editor.
// All input goes through the floating Text1.
QTableWidgetItem* CenteredItem(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

}  // namespace

// WorkingBook is copied from the model here, so edits stay local until OK. Every cell item is
// created up front, because ShowBookData, enterCell and CommitBookEdit call item() on any row and
// column without a null check.
FrmCommuBook::FrmCommuBook(AppContext& context, QWidget* parent)
    : QDialog(parent), WorkingBook(context.document.Model.Book), ctx_(context)
{
    setObjectName(QStringLiteral("FrmCommuBook"));
    SetTag(this, TextKey::CommBookCaption);
    const Language& l = ctx_.language;

    MSFlexGrid1 = new QTableWidget(kCommuBookSize, 3, this);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    MSFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSFlexGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    MSFlexGrid1->setTabKeyNavigation(false);  // arrows move between cells; Tab goes on to the buttons
    MSFlexGrid1->verticalHeader()->hide();
    // Each row is one text line high plus 8 pixels. Text1 is later given exactly a cell's
    // rectangle, so this is also the editor's height.
    MSFlexGrid1->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    MSFlexGrid1->horizontalHeader()->setStretchLastSection(true);
    const QString headers[] = {l.LangText(TextKey::BookNumberHeader), QStringLiteral("Call ID"), l.LangText(TextKey::BookName)};
    int width = 0;
    for (int c = 0; c < 3; ++c) {
        QTableWidgetItem* header = CenteredItem(headers[c]);
        header->setForeground(kHeaderColour);
        MSFlexGrid1->setHorizontalHeaderItem(c, header);
        MSFlexGrid1->setColumnWidth(c, Twips(kColumnWidths[c]));
        width += Twips(kColumnWidths[c]);
    }
    for (int row = 0; row < kCommuBookSize; ++row)
        for (int c = 0; c < 3; ++c)
            MSFlexGrid1->setItem(row, c, CenteredItem(QString()));
    // The width is the three columns plus the vertical scroll bar and both frame edges, so all
    // columns show without horizontal scrolling. The height is fixed at 6000 twips.
    MSFlexGrid1->setMinimumSize(width + MSFlexGrid1->verticalScrollBar()->sizeHint().width() + 2 * MSFlexGrid1->frameWidth(),
                                Twips(6000));
    // Moving the current cell by mouse or arrows is the only path that opens and commits the cell
    // editor. The previous row and column are ignored.
    connect(MSFlexGrid1, &QTableWidget::currentCellChanged, this, [this](int row, int column) { enterCell(row, column); });

    // Text1 is a child of the viewport, so the rectangle from visualItemRect can be used as its
    // geometry without conversion.
    Text1 = new QLineEdit(MSFlexGrid1->viewport());
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setAlignment(Qt::AlignCenter);
    AttachTextRules(Text1, CharSet::Digits);
    Text1->hide();

    CommandInput = MakeButton(this, QStringLiteral("CommandInput"), TextKey::BookImport);
    CommandOutput = MakeButton(this, QStringLiteral("CommandOutput"), TextKey::BookExport);
    connect(CommandInput, &QPushButton::clicked, this, &FrmCommuBook::CommandInput_Click);
    connect(CommandOutput, &QPushButton::clicked, this, &FrmCommuBook::CommandOutput_Click);
    const OkCancel buttons = MakeOkCancel(this);
    CommandOK = buttons.ok;
    CommandCancel = buttons.cancel;
    connect(CommandOK, &QPushButton::clicked, this, &FrmCommuBook::CommandOK_Click);
    auto* files = new QHBoxLayout;
    files->addWidget(CommandInput);
    files->addWidget(CommandOutput);
    files->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MSFlexGrid1);
    layout->addLayout(files);
    layout->addLayout(buttons.row);
    ApplyLanguage(this, l);
    MSFlexGrid1->setAccessibleName(windowTitle());
    // The grid is filled before ready_ is set, so any currentCellChanged raised during
    // construction is ignored by enterCell.
    ShowBookData();
    ready_ = true;
}

FrmCommuBook::~FrmCommuBook() { SilenceControls(this); }

// Redraws every row from WorkingBook. The number column shows the zero-based index, so the first
// row reads "0". The other two columns take their text from BookCellText for the entry and column.
void FrmCommuBook::ShowBookData()
{
    for (int row = 0; row < kCommuBookSize; ++row) {
        const CommuBookEntry& entry = WorkingBook[static_cast<std::size_t>(row)];
        MSFlexGrid1->item(row, 0)->setText(QString::number(row));
        MSFlexGrid1->item(row, 0)->setForeground(kNumberColour);
        for (int c : {kBookCallIdColumn, kBookNameColumn})
            MSFlexGrid1->item(row, c)->setText(QString::fromStdString(BookCellText(entry, c)));
    }
    // An open cell editor shows the cell as it is now, so that it does not bring back the
    // text it had before.
    if (CurBookEditCol == kBookCallIdColumn || CurBookEditCol == kBookNameColumn) {
        cellFilled_ = MSFlexGrid1->item(CurBookEditRow, CurBookEditCol)->text();
        Text1->setText(cellFilled_);
    }
}

// Reselecting the open cell does nothing. For any other cell, the open cell's text is committed
// before CurBookEditRow and CurBookEditCol move, because CommitBookEdit uses them to find the
// entry.
void FrmCommuBook::enterCell(int row, int column)
{
    if (!ready_ || (row == CurBookEditRow && column == CurBookEditCol))
        return;
    CommitBookEdit();
    CurBookEditRow = row;
    CurBookEditCol = column;
    // Hiding the focused editor would let the grid move its current cell on.
    if (Text1->hasFocus())
        MSFlexGrid1->setFocus();
    Text1->hide();
    // A row of -1 (no current cell) or the number column opens no editor. The new position is
    // still recorded, and CommitBookEdit then returns early for it.
    if (row < 0 || (column != kBookCallIdColumn && column != kBookNameColumn))
        return;
    const QString text = MSFlexGrid1->item(row, column)->text();
    const int limit = column == kBookCallIdColumn ? kBookCallIdMaxLength : kBookNameMaxLength;
    // A longer name from the radio is shown whole; typing keeps to the limit.
    Text1->setMaxLength(std::max(limit, static_cast<int>(text.size())));
    // The character rule follows the column: call IDs take digits only, names take the BookName
    // set.
    SetCharSet(Text1, column == kBookCallIdColumn ? CharSet::Digits : CharSet::BookName);
    Text1->setText(text);
    // This is the baseline CommitBookEdit compares against, so entering and leaving a cell without
    // typing writes nothing.
    cellFilled_ = text;
    Text1->setGeometry(MSFlexGrid1->visualItemRect(MSFlexGrid1->item(row, column)));
    Text1->show();
    Text1->setFocus();
}

// Returns early when no call ID or name cell is open.
void FrmCommuBook::CommitBookEdit()
{
    if (CurBookEditRow < 0 || (CurBookEditCol != kBookCallIdColumn && CurBookEditCol != kBookNameColumn))
        return;
    // A cell left as it was filled keeps every stored byte of its entry.
    if (Text1->text() == cellFilled_)
        return;
    CommuBookEntry& entry = WorkingBook[static_cast<std::size_t>(CurBookEditRow)];
    // The qualified call reaches the model's tq8615::CommitBookEdit, not this member. It updates
    // the entry and returns the text to show, which can differ from what was typed, so the cell
    // shows what the entry now holds.
    const std::string shown = tq8615::CommitBookEdit(entry, CurBookEditCol, Text1->text().toStdString());
    MSFlexGrid1->item(CurBookEditRow, CurBookEditCol)->setText(QString::fromStdString(shown));
}

// The last book file chosen; at first a name beside the data file.
QString FrmCommuBook::bookFilePreset() const
{
    // An absolute stored name is used as it is. A relative name N, with the data file in directory
    // D, becomes D/N.
    const QString name = QString::fromStdString(ctx_.document.CommuBookFileName);
    if (QFileInfo(name).isAbsolute())
        return name;
    return QFileInfo(QString::fromStdString(ctx_.document.CurrentFileName)).absoluteDir().filePath(name);
}

void FrmCommuBook::CommandInput_Click()
{
    const QString path = ctx_.dialogs.openPath(this, bookFilePreset(), QString());
    if (path.isEmpty())
        return;
    // The chosen path becomes the preset before loading, so the next dialog starts there even when
    // this load fails.
    ctx_.document.CommuBookFileName = path.toStdString();
    std::string reason;
    // On failure the error is shown and the grid is not redrawn.
    if (!LoadBookFile(path.toStdString(), WorkingBook, reason)) {
        BoxMessageSink(ctx_.boxes, ctx_.language, this).show(FileErrorMessage(path.toStdString(), reason));
        return;
    }
    // Redrawing also refreshes an open cell editor and its baseline, through the end of
    // ShowBookData.
    ShowBookData();
}

void FrmCommuBook::CommandOutput_Click()
{
    const QString path = ctx_.dialogs.savePath(this, bookFilePreset(), QString());
    if (path.isEmpty())
        return;
    ctx_.document.CommuBookFileName = path.toStdString();
    // The open cell is committed first, so text still in the editor reaches the file.
    CommitBookEdit();
    std::string reason;
    if (!SaveBookFile(path.toStdString(), WorkingBook, reason))
        BoxMessageSink(ctx_.boxes, ctx_.language, this).show(FileErrorMessage(path.toStdString(), reason));
}

void FrmCommuBook::CommandOK_Click()
{
    // Commit first: text typed into a cell that still has focus would otherwise be lost when the
    // copy is made.
    CommitBookEdit();
    ctx_.document.Model.Book = WorkingBook;
    Q_EMIT ctx_.events.modelChanged();
    accept();
}

}  // namespace tq8615::app
