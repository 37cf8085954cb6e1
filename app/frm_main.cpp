/*
 * Builds the main window: a tree of editor nodes beside the channel grid, the menus, a tool bar
 * whose buttons trigger menu items, and a status bar with a clock. Every command works on the
 * document held in AppContext. Editors and imports set pendingCommand_ before they run, so the
 * modelChanged handler can record an undo step under that name; opening a file, new data, a band
 * change and a radio read reset the undo history instead. Commands that would replace the data go
 * through offerSave first, and most commands that change the model or use the radio return at once
 * while runActive reports a radio run. The frame is fitted to the screens at start and stored on
 * close.
 */
#include "frm_main.h"

#include "app_context.h"
#include "channel_list_commands.h"
#include "configuration_text_commands.h"
#include "channel_print.h"
#include "channel_range_commands.h"
#include "dialog_util.h"
#include "editor_list.h"
#include "frm_about.h"
#include "frm_com_set.h"
#include "frm_init.h"
#include "frm_language.h"
#include "frm_model.h"
#include "language.h"
#include "message_box.h"
#include "tool_icons.h"
#include "undo_actions.h"
#include "window_geometry.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QStatusBar>
#include <QTableView>
#include <QToolBar>
#include <QTreeWidget>
#include <QWindow>

#include <algorithm>
#include <vector>

namespace tq8615::app {

namespace {

// The item's text stays empty here and is set later from its TextKey tag. The tool bar reads that
// tag back when it makes its buttons. A shortcut given here works anywhere in the window.
QAction* addItem(QMenu* menu, const QString& name, TextKey key, const QKeySequence& shortcut = {})
{
    QAction* a = menu->addAction(QString());
    a->setObjectName(name);
    SetTag(a, key);
    if (!shortcut.isEmpty()) {
        a->setShortcut(shortcut);
        a->setShortcutContext(Qt::WindowShortcut);
    }
    return a;
}

QMenu* addMenu(QMenuBar* bar, const QString& name, TextKey key)
{
    QMenu* m = bar->addMenu(QString());
    m->setObjectName(name);
    SetTag(m, key);
    return m;
}

// Converts a std::string to QString for document fields.
QString qs(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// buildCentral runs first because the range commands in the Edit menu need MSFlexGrid1. buildMenus
// runs before buildToolBar because each button copies a menu item's tag and shortcut.
frmMain::frmMain(AppContext& context, QWidget* parent)
    : QMainWindow(parent), ctx_(context),
      sink_(std::make_unique<BoxMessageSink>(context.boxes, context.language, this)),
      runUi_(context.language, context.boxes, context.dialogs.run, this), radio_(runUi_)
{
    setObjectName(QStringLiteral("frmMain"));
    buildCentral();
    buildMenus();
    buildToolBar();
    buildStatusBar();
    // Whatever an editor stores is shown at once.
    connect(&ctx_.events, &ModelEvents::modelChanged, this, [this] {
        ShowListByData();
        undo_->record(pendingCommand_);
    });

    // Form_Load
    ApplyLanguage(this, ctx_.language);
    updateRecentMenu();
    retitleChannelListItems();
    setMinimumWidth(Twips(3000));
    restoreGeometryFromStore();
    LoadShowTree();
    ShowListByData();
}

frmMain::~frmMain() = default;

void frmMain::buildMenus()
{
    QMenuBar* bar = menuBar();
    // Connects an item to a member function that takes no arguments. A return value, such as the
    // bool of the open and save handlers, is dropped.
    auto command = [this](QAction* item, auto handler) {
        connect(item, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
    };
    mnuFile = addMenu(bar, QStringLiteral("mnuFile"), TextKey::MenuFile);
    mnuFileNew = addItem(mnuFile, QStringLiteral("mnuFileNew"), TextKey::MenuFileNew, QKeySequence(Qt::CTRL | Qt::Key_N));
    command(mnuFileNew, &frmMain::mnuFileNew_Click);
    mnuFileOpen = addItem(mnuFile, QStringLiteral("mnuFileOpen"), TextKey::MenuFileOpen, QKeySequence(Qt::CTRL | Qt::Key_O));
    command(mnuFileOpen, &frmMain::mnuFileOpen_Click);
    mnuFileSave = addItem(mnuFile, QStringLiteral("mnuFileSave"), TextKey::MenuFileSave, QKeySequence(Qt::CTRL | Qt::Key_S));
    command(mnuFileSave, &frmMain::mnuFileSave_Click);
    command(addItem(mnuFile, QStringLiteral("mnuFileSaveAs"), TextKey::MenuFileSaveAs), &frmMain::mnuFileSaveAs_Click);
    // The CSV and print items are made without a tag; retitleChannelListItems gives them their
    // texts.
    mnuFileImportCsv = mnuFile->addAction(QString());
    mnuFileImportCsv->setObjectName(QStringLiteral("mnuFileImportCsv"));
    command(mnuFileImportCsv, &frmMain::mnuFileImportCsv_Click);
    mnuFileExportCsv = mnuFile->addAction(QString());
    mnuFileExportCsv->setObjectName(QStringLiteral("mnuFileExportCsv"));
    command(mnuFileExportCsv, &frmMain::mnuFileExportCsv_Click);
    command(addItem(mnuFile, QStringLiteral("mnuFileExportText"), TextKey::MenuFileExportText), &frmMain::mnuFileExportText_Click);
    command(addItem(mnuFile, QStringLiteral("mnuFileImportText"), TextKey::MenuFileImportText), &frmMain::mnuFileImportText_Click);
    mnuFilePrint = mnuFile->addAction(QString());
    mnuFilePrint->setObjectName(QStringLiteral("mnuFilePrint"));
    mnuFilePrint->setShortcut(QKeySequence::Print);
    command(mnuFilePrint, &frmMain::mnuFilePrint_Click);
    mnuFileRecent = mnuFile->addMenu(QString());
    mnuFileRecent->setObjectName(QStringLiteral("mnuFileRecent"));
    QAction* bar1 = mnuFile->addSeparator();
    bar1->setObjectName(QStringLiteral("mnuFileBar1"));
    // The fleet commands are made while the File menu is being built, so the Compare item can go
    // above the separator; the Program menu adds the write-safety and clone items to them later.
    fleet_ = new FleetCommands(ctx_, radio_, *sink_, this);
    fleet_->addToFileMenu(mnuFile, bar1);
    command(addItem(mnuFile, QStringLiteral("mnuFileExit"), TextKey::MenuFileExit), &frmMain::mnuFileExit_Click);

    QMenu* MnuModel = addMenu(bar, QStringLiteral("MnuModel"), TextKey::MenuModel);
    command(addItem(MnuModel, QStringLiteral("MnuModelInfo"), TextKey::MenuModelInfo), &frmMain::MnuModelInfo_Click);

    mnuEdit = addMenu(bar, QStringLiteral("mnuEdit"), TextKey::MenuEdit);
    // Undo and Redo go first in the Edit menu. An undo or redo restores the model and then redraws
    // the window.
    undo_ = new UndoActions(ctx_.document.Model, ctx_.language, mnuEdit, this);
    connect(undo_, &UndoActions::modelRestored, this, &frmMain::ShowListByData);
    mnuEdit->addSeparator();
    // The range commands get the grid, the undo history and a function that redraws one grid row.
    range_ = new ChannelRangeCommands(ctx_, MSFlexGrid1, *undo_, mnuEdit, [this](int row) { ReShowGrid(row); }, this);

    QMenu* MnuSet = addMenu(bar, QStringLiteral("MnuSet"), TextKey::MenuSettings);
    MnuSetCom = addItem(MnuSet, QStringLiteral("MnuSetCom"), TextKey::MenuComPort);
    command(MnuSetCom, &frmMain::MnuSetCom_Click);
    command(addItem(MnuSet, QStringLiteral("MnuSetLanguage"), TextKey::MenuLanguage), &frmMain::MnuSetLanguage_Click);
    command(addItem(MnuSet, QStringLiteral("MnuSetInit"), TextKey::MenuInitialize), &frmMain::MnuSetInit_Click);
    command(addItem(MnuSet, QStringLiteral("MnuSetResetSettings"), TextKey::ResetSettingsCaption),
            &frmMain::MnuSetResetSettings_Click);

    QMenu* mnuPro = addMenu(bar, QStringLiteral("mnuPro"), TextKey::MenuProgram);
    // Control+R and Control+W mean reload and close on the desktop; Shift keeps them apart,
    // and P (program) stays clear of the Control+Shift+W that closes windows.
    mnuProRead = addItem(mnuPro, QStringLiteral("mnuProRead"), TextKey::MenuRead, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R));
    command(mnuProRead, &frmMain::mnuProRead_Click);
    MnuProWrite = addItem(mnuPro, QStringLiteral("MnuProWrite"), TextKey::MenuWrite, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    command(MnuProWrite, &frmMain::MnuProWrite_Click);
    fleet_->addToProgramMenu(mnuPro);

    MnuView = addMenu(bar, QStringLiteral("MnuView"), TextKey::MenuView);
    MnuViewToolBar = addItem(MnuView, QStringLiteral("MnuViewToolBar"), TextKey::MenuToolBar);
    MnuViewStatusBar = addItem(MnuView, QStringLiteral("MnuViewStatusBar"), TextKey::MenuStatusBar);
    // Both view toggles start checked because the tool bar and the status bar start shown.
    for (QAction* toggle : {MnuViewToolBar, MnuViewStatusBar}) {
        toggle->setCheckable(true);
        toggle->setChecked(true);
    }
    connect(MnuViewToolBar, &QAction::toggled, this, [this](bool on) { tbToolBar->setVisible(on); });
    connect(MnuViewStatusBar, &QAction::toggled, this, [this](bool on) { statusBar()->setVisible(on); });

    MnuHelp = addMenu(bar, QStringLiteral("MnuHelp"), TextKey::MenuHelp);
    MnuHelpAbout = addItem(MnuHelp, QStringLiteral("MnuHelpAbout"), TextKey::MenuAbout);
    command(MnuHelpAbout, &frmMain::MnuHelpAbout_Click);

    // Editor items come after the fixed menus because they go into Help or Edit. The embedded-info
    // item is therefore the last item of Edit.
    buildEditorItems();
    command(addItem(mnuEdit, QStringLiteral("MnuEMg"), TextKey::MenuEmbeddedInfo), &frmMain::ReadRMGDataFromRadio);
}

void frmMain::buildEditorItems()
{
    // Every entry gets an item, hidden when the entry is not shown for this context. Channel
    // editors open on the grid's current row; other editors open directly.
    for (const EditorEntry& editor : EditorList()) {
        QMenu* menu = editor.menu == EditorMenu::Help ? MnuHelp : mnuEdit;
        QAction* item = addItem(menu, editor.menuItem, editor.menuText);
        item->setVisible(editor.shown(ctx_));
        if (editor.onChannel)
            connect(item, &QAction::triggered, this, &frmMain::editCurrentChannel);
        else
            connect(item, &QAction::triggered, this, [this, &editor] { openEditor(editor); });
    }
}

void frmMain::buildToolBar()
{
    tbToolBar = addToolBar(QString());
    tbToolBar->setObjectName(QStringLiteral("tbToolBar"));
    tbToolBar->setMovable(false);
    tbToolBar->setIconSize(QSize(24, 24));
    // The tool bar's own show/hide action is hidden; MnuViewToolBar shows and hides the tool bar
    // instead.
    tbToolBar->toggleViewAction()->setVisible(false);
    // Each button does what its menu item does and is named by the item's text for
    // assistive technologies; its tool tip names the item's shortcut. The port button has
    // no tool tip.
    enum class Tip { Shown, None };
    auto button = [this](const QString& key, ToolIcon icon, QAction* item, Tip tip = Tip::Shown) {
        QAction* a = tbToolBar->addAction(MakeToolIcon(icon), QString());
        a->setObjectName(key);
        // The key comes from the tag property that addItem set on the menu item, and every button
        // below is given an addItem item.
        const auto text = static_cast<TextKey>(item->property("tag").toInt());
        if (tip == Tip::Shown) {
            SetToolTipKey(a, text);
            a->setProperty("toolTipShortcut", item->shortcut());
        }
        SetAccessibleNameKey(tbToolBar->widgetForAction(a), text);
        // A click triggers the menu item, so the button and the menu item run one handler.
        connect(a, &QAction::triggered, item, &QAction::trigger);
    };
    button(QStringLiteral("TNewFile"), ToolIcon::New, mnuFileNew);
    button(QStringLiteral("TOpenFile"), ToolIcon::Open, mnuFileOpen);
    button(QStringLiteral("TSaveFile"), ToolIcon::Save, mnuFileSave);
    tbToolBar->addSeparator();
    button(QStringLiteral("TCommRead"), ToolIcon::Read, mnuProRead);
    button(QStringLiteral("TCommPort"), ToolIcon::Port, MnuSetCom, Tip::None);
    button(QStringLiteral("TCommWrite"), ToolIcon::Write, MnuProWrite);
    tbToolBar->addSeparator();
    button(QStringLiteral("TAbout"), ToolIcon::About, MnuHelpAbout);
}

void frmMain::buildCentral()
{
    imgSplitter = new QSplitter(Qt::Horizontal, this);
    imgSplitter->setObjectName(QStringLiteral("imgSplitter"));
    imgSplitter->setChildrenCollapsible(false);
    imgSplitter->setOpaqueResize(false);  // drawn while dragging, applied on release

    tvTreeView = new QTreeWidget(imgSplitter);
    tvTreeView->setObjectName(QStringLiteral("tvTreeView"));
    tvTreeView->setHeaderHidden(true);
    tvTreeView->setMinimumWidth(Twips(30));
    connect(tvTreeView, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { treeClicked(item); });
    tvTreeView->installEventFilter(this);  // Enter opens a node as a click does

    gridModel = new ChannelGridModel(ctx_.language, this);
    MSFlexGrid1 = new QTableView(imgSplitter);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1_0"));
    MSFlexGrid1->setModel(gridModel);
    MSFlexGrid1->verticalHeader()->setVisible(false);
    MSFlexGrid1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    MSFlexGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    MSFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSFlexGrid1->setMinimumWidth(Twips(30));
    MSFlexGrid1->installEventFilter(this);
    connect(MSFlexGrid1, &QTableView::doubleClicked, this, &frmMain::editCurrentChannel);
    QHeaderView* h = MSFlexGrid1->horizontalHeader();
    h->setDefaultAlignment(Qt::AlignCenter);
    h->setHighlightSections(false);
    MSFlexGrid1->setColumnHidden(4, true);  // the step column
    // Row height is the font height plus 6 pixels.
    MSFlexGrid1->verticalHeader()->setDefaultSectionSize(MSFlexGrid1->fontMetrics().height() + 6);

    imgSplitter->addWidget(tvTreeView);
    imgSplitter->addWidget(MSFlexGrid1);
    imgSplitter->setStretchFactor(0, 0);
    imgSplitter->setStretchFactor(1, 1);
    // The first sizes favour the grid. LoadShowTree widens the tree later when its names need more
    // room.
    imgSplitter->setSizes(QList<int>{Twips(2400), Twips(12000)});
    setCentralWidget(imgSplitter);
}

void frmMain::buildStatusBar()
{
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("sbStatusBar"));
    // Panel 0 stretches and holds the status text; panels 1 and 2 hold the date and time at the
    // right.
    for (std::size_t i = 0; i < sbPanels.size(); ++i) {
        sbPanels[i] = new QLabel(this);
        sbPanels[i]->setObjectName(QStringLiteral("sbPanel%1").arg(i + 1));
        sbPanels[i]->setContentsMargins(6, 0, 6, 0);
    }
    sbPanels[0]->setText(QStringLiteral("Status"));
    bar->addWidget(sbPanels[0], 1);
    bar->addPermanentWidget(sbPanels[1]);
    bar->addPermanentWidget(sbPanels[2]);
    // The clock is filled at once and then refreshed every second.
    updateClock();
    clockTimer.setInterval(1000);
    connect(&clockTimer, &QTimer::timeout, this, &frmMain::updateClock);
    clockTimer.start();
}

void frmMain::updateClock()
{
    // Dates and times in a fixed numeric form, whatever the user's locale.
    const QDateTime now = QDateTime::currentDateTime();
    sbPanels[1]->setText(now.toString(QStringLiteral("yyyy-MM-dd")));
    sbPanels[2]->setText(now.toString(QStringLiteral("HH:mm:ss")));
}

void frmMain::restoreGeometryFromStore()
{
    const QList<QRect> screens = ctx_.screenAreas();
    // The stored frame, or the first screen's area when none is stored, is fitted onto the
    // screens. With no screens at all, value(0) gives an empty rectangle.
    placedFrame_ = FitOnScreens(ReadStoredFrame().value_or(screens.value(0)), screens);
    placeFrame(placedFrame_);
    // The margins known now are kept so that showEvent can tell whether they changed once the
    // window is shown.
    assumedMargins_ = frameMarginsNow();
}

QMargins frmMain::frameMarginsNow() const
{
    // Zero margins until a platform window exists.
    return windowHandle() ? windowHandle()->frameMargins() : QMargins();
}

void frmMain::placeFrame(const QRect& frame)
{
    // Frame margins are known once the platform window exists, on some platforms only once
    // it is shown (see showEvent). move() places the outer frame.
    create();
    const QMargins m = frameMarginsNow();
    // The window size is the frame less its margins. For example, a 1000×700 frame with 8-pixel
    // sides, a 31-pixel top and an 8-pixel bottom gives 984×661.
    resize(frame.width() - m.left() - m.right(), frame.height() - m.top() - m.bottom());
    move(frame.topLeft());
}

void frmMain::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Only the first show after placing has work to do; placedFrame_ is cleared afterwards, so
    // later shows return here.
    if (placedFrame_.isNull())
        return;
    // Where the frame became known only now, the window is fitted into the frame it was
    // meant to have, so the status bar is not pushed off the screen.
    QTimer::singleShot(0, this, [this] {
        if (!placedFrame_.isNull() && frameMarginsNow() != assumedMargins_)
            placeFrame(placedFrame_);
        placedFrame_ = QRect();
    });
}

void frmMain::storeGeometry()
{
    // A minimised window leaves the stored frame as it was.
    if (isMinimized())
        return;
    // The normal (not maximised) place, with the frame as the window has it now.
    const QMargins m = frameMarginsNow();
    // A maximised or full-screen window stores its normal geometry, so the next start opens at the
    // normal place.
    const QRect inside = isMaximized() || isFullScreen() ? normalGeometry() : geometry();
    StoreFrame(inside.marginsAdded(m));
}

// --- Tree and grid --------------------------------------------------------------------

void frmMain::Form_ReLoad()
{
    // Reapplies every text after a language change. Each part that owns texts retranslates, and
    // then the tree and grid are rebuilt because their node and header names depend on the
    // language.
    ApplyLanguage(this, ctx_.language);
    updateRecentMenu();
    undo_->retranslate();
    range_->retranslate();
    retitleChannelListItems();
    fleet_->retranslate();
    gridModel->languageChanged();
    LoadShowTree();
    ShowListByData();
}

void frmMain::LoadShowTree()
{
    tvTreeView->clear();
    auto* root = new QTreeWidgetItem(tvTreeView, {qs(ctx_.document.Model.ModelName)});
    // Node keys are held in UserRole: N0 is the root, N1 the channel grid, the editors' own keys
    // follow, and N9 comes last.
    root->setData(0, Qt::UserRole, QStringLiteral("N0"));
    auto child = [root](const QString& key, const QString& text) {
        auto* item = new QTreeWidgetItem(root, {text});
        item->setData(0, Qt::UserRole, key);
    };
    child(QStringLiteral("N1"), QStringLiteral("CH"));
    std::vector<const EditorEntry*> nodes;
    for (const EditorEntry& editor : EditorList())
        if (!editor.treeNode.isEmpty() && editor.shown(ctx_))
            nodes.push_back(&editor);
    // stable_sort keeps the order of EditorList for entries with equal tree positions.
    std::stable_sort(nodes.begin(), nodes.end(),
                     [](const EditorEntry* a, const EditorEntry* b) { return a->treePosition < b->treePosition; });
    for (const EditorEntry* editor : nodes)
        child(editor->treeNode, ctx_.language.LangText(editor->treeText));
    child(QStringLiteral("N9"), ctx_.language.LangText(TextKey::EmbeddedInfo));
    root->setExpanded(true);
    // The tree grows to its longest node, so no name is cut in either language.
    QList<int> sizes = imgSplitter->sizes();
    int wanted = 0;
    for (int i = 0; i < root->childCount(); ++i)
        wanted = std::max(wanted, tvTreeView->fontMetrics().horizontalAdvance(root->child(i)->text(0)));
    // The padding is two indents, two frame widths and one average character. The tree is only
    // ever widened, taking the room from the grid: for example, at 150 pixels with 190 wanted, the
    // grid loses 40.
    wanted += 2 * tvTreeView->indentation() + 2 * tvTreeView->frameWidth() + tvTreeView->fontMetrics().averageCharWidth();
    if (sizes.size() == 2 && sizes[0] < wanted) {
        sizes[1] -= wanted - sizes[0];
        sizes[0] = wanted;
        imgSplitter->setSizes(sizes);
    }
}

void frmMain::treeClicked(QTreeWidgetItem* item)
{
    const QString key = item->data(0, Qt::UserRole).toString();
    if (key == QLatin1String("N1")) {
        MSFlexGrid1->setFocus();
        return;
    }
    if (key == QLatin1String("N9")) {
        ReadRMGDataFromRadio();
        return;
    }
    // Every editor whose treeNode matches opens, in list order. The root and keys with no editor
    // open nothing.
    for (const EditorEntry& editor : EditorList())
        if (editor.treeNode == key)
            openEditor(editor);
}

void frmMain::openEditor(const EditorEntry& editor)
{
    // No editor opens during a radio run. pendingCommand_ names the undo step for whatever the
    // editor stores.
    if (runActive())
        return;
    pendingCommand_ = StripMnemonic(ctx_.language.LangText(editor.menuText));
    const std::unique_ptr<QDialog> window = editor.make(ctx_, this);
    ctx_.dialogs.run(*window);
}

void frmMain::editCurrentChannel()
{
    const QModelIndex cell = MSFlexGrid1->currentIndex();
    // An invalid cell or a cell in column 0 opens nothing.
    if (!cell.isValid() || cell.column() < 1)
        return;
    for (const EditorEntry& editor : EditorList()) {
        if (editor.onChannel) {
            // Each onChannel editor opens in turn for the grid row under the cursor.
            ctx_.CurrentChannel = ChannelGridModel::gridRow(cell);
            openEditor(editor);
        }
    }
}

QString frmMain::caption() const
{
    const EditingModel& m = ctx_.document.Model;
    // The caption shows the model name, the band-plan text and the whole CurrentFileName.
    return QStringLiteral("TQ8615[%1:%2][%3:%4]")
        .arg(qs(m.ModelName), qs(m.Band.BandPlanText), ctx_.language.LangText(TextKey::FileCaption), qs(ctx_.document.CurrentFileName));
}

void frmMain::ShowListByData()
{
    setWindowTitle(caption());
    if (auto* root = tvTreeView->topLevelItem(0))
        root->setText(0, qs(ctx_.document.Model.ModelName));
    // The grid model redraws from the document and reports problems to sink_. Columns are fitted
    // afterwards because the headers may have changed.
    gridModel->ShowListByData(ctx_.document.Model, *sink_);
    fitColumns();
}

void frmMain::fitColumns()
{
    // The widths of the radio's own program, widened where a header of the current
    // language would otherwise be cut off.
    static const int widths[kGridColumns] = {600, 1300, 1300, 1000, 0, 1500, 800, 1200, 1400, 1400, 1400};
    QHeaderView* h = MSFlexGrid1->horizontalHeader();
    const QFontMetrics fm(h->font());
    for (int c = 0; c < kGridColumns; ++c) {
        if (widths[c] == 0)
            continue;
        int needed = 0;
        // A header may span several lines; the widest line plus 14 pixels counts. For example, a
        // 130-pixel line needs 144 pixels, and the larger of that and the base width is used.
        for (const QString& line : gridModel->headerData(c, Qt::Horizontal).toString().split(QLatin1Char('\n')))
            needed = std::max(needed, fm.horizontalAdvance(line) + 14);
        MSFlexGrid1->setColumnWidth(c, std::max(Twips(widths[c]), needed));
    }
    // The header is high enough for two lines of text.
    h->setFixedHeight(std::max(Twips(500), fm.lineSpacing() * 2 + 10));
}

void frmMain::ReShowGrid(int row) { gridModel->ReShowGrid(row, ctx_.document.Model, *sink_); }

bool frmMain::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == tvTreeView && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter or Return on a tree node acts as a click. Without a current item, the key is
        // passed on.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && tvTreeView->currentItem()) {
            treeClicked(tvTreeView->currentItem());
            return true;
        }
    }
    if (watched == MSFlexGrid1 && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            editCurrentChannel();
            return true;
        }
        // Control+C, X and V on the grid go to the range commands and are consumed before the
        // table sees them.
        if (key->modifiers() == Qt::ControlModifier &&
            (key->key() == Qt::Key_C || key->key() == Qt::Key_X || key->key() == Qt::Key_V)) {
            range_->gridKey(key->key());
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// --- File commands --------------------------------------------------------------------

QString frmMain::fileFilter() const
{
    return ctx_.language.text(BuiltinText::DataFileType) + QStringLiteral(" (*.dat)");
}

// With no changes, nothing is asked and true is returned. True lets the caller go on: Yes goes on
// only if the save succeeds, No always goes on, and Cancel goes on only when cancelStops is false.
bool frmMain::offerSave(const QString& question, bool cancelStops)
{
    if (!ctx_.document.IsModelModified())
        return true;
    switch (ctx_.boxes.ask(this, Icon::Warning, AppTitle(), question, Buttons::YesNoCancel)) {
    case Answer::Yes:
        // A save that was cancelled or failed must not let the data be replaced.
        return mnuFileSave_Click();
    case Answer::No:
        return true;
    default:
        return !cancelStops;
    }
}

void frmMain::newModel(bool initialize)
{
    if (runActive())
        return;
    // Cancel on the save question still leads to the reset question, which can stop it.
    if (!offerSave(ctx_.language.LangText(TextKey::SaveFirstQuestion), false))
        return;
    // Initialising skips the reset confirmation.
    if (!initialize && ctx_.boxes.ask(this, Icon::Warning, AppTitle(), ctx_.language.text(BuiltinText::ResetPrompt),
                                      Buttons::OkCancel) != Answer::Ok)
        return;
    // The default model keeps the current band plan.
    ctx_.document.BuildDefaultModel(ctx_.document.Model.Band.BandPlanIndex);
    undo_->reset();
    ShowListByData();
}

bool frmMain::mnuFileOpen_Click()
{
    if (runActive() || !offerSave(ctx_.language.text(BuiltinText::UnsavedPrompt), true))
        return false;
    // The dialog starts in the folder that history_ gives for the current file; currentFile is
    // empty while the document is untitled.
    const QString path = ctx_.dialogs.openPath(this, history_.startFolder(currentFile()), fileFilter());
    return !path.isEmpty() && openDataFile(path);
}

bool frmMain::openRecent(const QString& path)
{
    if (runActive() || !offerSave(ctx_.language.text(BuiltinText::UnsavedPrompt), true))
        return false;
    if (openDataFile(path))
        return true;
    // A file that is gone leaves the list; one that could not be read stays for another try.
    if (!QFileInfo::exists(path)) {
        history_.forget(path);
        updateRecentMenu();
    }
    return false;
}

bool frmMain::openDataFile(const QString& path)
{
    // On a failed open, the message goes to sink_, and the undo history, tree and recent list stay
    // as they were.
    if (!ctx_.document.OpenDataFile(path.toStdString(), *sink_))
        return false;
    rememberFile();
    undo_->reset();
    LoadShowTree();
    ShowListByData();
    return true;
}

QString frmMain::currentFile() const { return ctx_.document.IsUntitled() ? QString() : qs(ctx_.document.CurrentFileName); }

void frmMain::rememberFile()
{
    history_.remember(qs(ctx_.document.CurrentFileName));
    updateRecentMenu();
}

void frmMain::updateRecentMenu()
{
    mnuFileRecent->clear();
    mnuFileRecent->setTitle(ctx_.language.text(BuiltinText::RecentFiles));
    const QStringList files = history_.recentFiles();
    for (int i = 0; i < files.size(); ++i) {
        // Ampersands in a file name are doubled so that they show rather than make a mnemonic, and
        // each item's number serves as its mnemonic. For example, a first file named a&b.dat reads
        // "&1 a&&b.dat".
        const QString name = QFileInfo(files[i]).fileName().replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* item = mnuFileRecent->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(name));
        item->setObjectName(QStringLiteral("mnuFileRecent%1").arg(i + 1));
        item->setToolTip(files[i]);
        item->setStatusTip(files[i]);
        // The path is captured by value, so the item opens its own file even after the list
        // changes.
        connect(item, &QAction::triggered, this, [this, path = files[i]] { openRecent(path); });
    }
    mnuFileRecent->setToolTipsVisible(true);
    mnuFileRecent->addSeparator();
    QAction* clear = mnuFileRecent->addAction(ctx_.language.text(BuiltinText::ClearRecentFiles));
    clear->setObjectName(QStringLiteral("mnuFileRecentClear"));
    // Clear is disabled while the list is empty.
    clear->setEnabled(!files.isEmpty());
    connect(clear, &QAction::triggered, this, [this] {
        history_.clearRecent();
        updateRecentMenu();
    });
}

void frmMain::retitleChannelListItems()
{
    mnuFileImportCsv->setText(ctx_.language.text(BuiltinText::ImportChannels));
    mnuFileExportCsv->setText(ctx_.language.text(BuiltinText::ExportChannels));
    mnuFilePrint->setText(ctx_.language.text(BuiltinText::PrintCommand));
}

void frmMain::mnuFileImportCsv_Click()
{
    if (runActive())
        return;
    // Names the undo step for the CSV import.
    pendingCommand_ = StripMnemonic(ctx_.language.text(BuiltinText::ImportChannels));
    ImportChannelList(ctx_, this, history_.startFolder(currentFile()));
}

void frmMain::mnuFileExportCsv_Click() { ExportChannelList(ctx_, this, history_.startFolder(currentFile())); }

void frmMain::mnuFileExportText_Click() { ExportConfigurationText(ctx_, this, history_.startFolder(currentFile())); }

// The text replaces the model as a whole, band plan included: one step of Undo.
void frmMain::mnuFileImportText_Click()
{
    if (runActive())
        return;
    pendingCommand_ = StripMnemonic(ctx_.language.LangText(TextKey::MenuFileImportText));
    // The tree is rebuilt only when the model was replaced, since which editor nodes are shown
    // depends on the context that now holds the new data.
    if (ImportConfigurationText(ctx_, this, history_.startFolder(currentFile())))
        LoadShowTree();
}

void frmMain::mnuFilePrint_Click()
{
    QList<int> columns;
    // Only visible columns are printed, so the hidden step column is left out.
    for (int c = 0; c < kGridColumns; ++c)
        if (!MSFlexGrid1->isColumnHidden(c))
            columns.append(c);
    PrintChannels(ctx_, *gridModel, columns, this);
}

bool frmMain::mnuFileSave_Click()
{
    // An untitled document goes to Save As. An overwrite must be confirmed, and Cancel counts as
    // not saved, which also stops offerSave's caller.
    if (ctx_.document.IsUntitled())
        return mnuFileSaveAs_Click();
    const QString name = QFileInfo(qs(ctx_.document.CurrentFileName)).fileName();
    const QString prompt = QLatin1Char('"') + name + QLatin1Char('"') + ctx_.language.text(BuiltinText::OverwritePrompt);
    if (ctx_.boxes.ask(this, Icon::Question, AppTitle(), prompt, Buttons::OkCancel) != Answer::Ok)
        return false;
    const bool saved = ctx_.document.SaveDataFile(*sink_);
    if (saved)
        rememberFile();
    // The caption is refreshed whether or not the save succeeded.
    setWindowTitle(caption());
    return saved;
}

bool frmMain::mnuFileSaveAs_Click()
{
    const QString name = QFileInfo(qs(ctx_.document.CurrentFileName)).fileName();
    // Save As proposes the current file's name in the start folder.
    const QString preset = QDir(history_.startFolder(currentFile())).filePath(name);
    const QString path = ctx_.dialogs.savePath(this, preset, fileFilter());
    if (path.isEmpty())
        return false;
    if (!ctx_.document.SaveDataFile(path.toStdString(), *sink_))
        return false;
    rememberFile();
    setWindowTitle(caption());
    return true;
}

void frmMain::mnuFileExit_Click() { close(); }

void frmMain::closeEvent(QCloseEvent* event)
{
    // Unsaved changes are offered for saving; a cancelled or failed save keeps the window.
    if (runActive() || !offerSave(ctx_.language.text(BuiltinText::UnsavedPrompt), true)) {
        event->ignore();
        return;
    }
    clockTimer.stop();
    storeGeometry();
    // Feature flags are written on every accepted close. A failure only warns and does not keep
    // the window open.
    if (!WriteFeatureFlags(ctx_.paths.settingPath(), ctx_.featureFlags))
        qWarning("Setting.ini could not be written");
    event->accept();
}

// --- Other windows --------------------------------------------------------------------

void frmMain::MnuModelInfo_Click()
{
    FrmModel dlg(ctx_.language, ctx_.boxes, ctx_.document.Model.Band.BandPlanIndex, this);
    // A rejected dialog or a negative band changes nothing. Otherwise, new default data of the
    // confirmed band replace the model and the undo history starts afresh.
    if (ctx_.dialogs.run(dlg) != QDialog::Accepted || dlg.confirmedBand() < 0)
        return;
    ctx_.document.BuildDefaultModel(dlg.confirmedBand());
    undo_->reset();
    ShowListByData();
}

void frmMain::MnuSetCom_Click()
{
    FrmComSet dlg(ctx_.language, ctx_.comPort, ctx_.paths.mysetupPath(), ctx_.listPorts, this);
    ctx_.dialogs.run(dlg);
}

void frmMain::MnuSetLanguage_Click()
{
    FrmLanguage dlg(ctx_.language, this);
    if (ctx_.dialogs.run(dlg) != QDialog::Accepted)
        return;
    // Qt's own texts follow the chosen language where they are installed. A failure only warns,
    // and the window is retranslated either way.
    if (!ctx_.qtTexts.follow(ctx_.language.LanguageIndex()))
        qWarning("Qt's own translations are not installed; its standard buttons stay English");
    Form_ReLoad();
}

void frmMain::MnuSetResetSettings_Click()
{
    FrmInit dlg(ctx_.language, ctx_.setup.FactoryFrequencyMode, ctx_.paths.mysetupPath(), this);
    // An accepted dialog that did not write its file shows the file-error box.
    if (ctx_.dialogs.run(dlg) == QDialog::Accepted && !dlg.written())
        ctx_.boxes.inform(this, Icon::Critical, AppTitle(), ctx_.language.text(BuiltinText::FileError));
}

void frmMain::MnuHelpAbout_Click()
{
    frmAbout dlg(ctx_.language, ctx_.boxes, this);
    ctx_.dialogs.run(dlg);
}


// --- Radio ----------------------------------------------------------------------------

void frmMain::mnuProRead_Click()
{
    if (runActive())
        return;
    // Cancel on the save question goes on to the read question, which can stop it.
    if (!offerSave(ctx_.language.LangText(TextKey::SaveFirstQuestion), false))
        return;
    // The callback takes the band and image the read delivers, hands them to the document,
    // restarts undo and rebuilds the tree and grid.
    radio_.startRead(ctx_.comPort, [this](int band, RadioImage& image) {
        ctx_.document.AcceptRadioRead(band, image, *sink_);
        undo_->reset();
        LoadShowTree();
        ShowListByData();
    });
}

// Writes the current model with the verify and backup choices from the Program menu.
void frmMain::MnuProWrite_Click() { radio_.startWrite(ctx_.comPort, ctx_.document.Model, fleet_->writeOptions()); }

// Reads the radio's embedded information on the configured port.
void frmMain::ReadRMGDataFromRadio() { radio_.startReadEmbeddedInfo(ctx_.comPort); }

}  // namespace tq8615::app
