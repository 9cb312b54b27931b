/*
 * Builds and runs the modal window in which the player picks a game from a tree of folders and
 * sees its ratings and a preview. The constructor makes the widgets and an almost empty tree,
 * whose folders get their games when first selected, expanded or refreshed. A tree row carries one
 * number: zero or more is a game to open, a negative one is a folder or a hint, and nearly every
 * handler branches on that. Selecting a row leads through selectionChanged to describe and
 * drawPreview. OK checks the game, writes it to the settings and hands it to the services, which
 * are optional callbacks tested before use. run shows the window again as long as a saved game was
 * asked for but not opened, then does the closing steps once.
 */
#include "dialogs/game_chooser.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/asset_names.h"
#include "app/custom_games.h"
#include "app/favourite_games.h"
#include "app/game_catalogue.h"
#include "app/game_selection.h"
#include "app/preference_keys.h"
#include "app/settings_file.h"
#include "app/settings_record.h"
#include "app/shared_state.h"
#include "app/text_utils.h"
#include "platform/gui/card_library.h"
#include "platform/gui/display.h"
#include "platform/gui/logical_pixels.h"
#include "platform/gui/qt_text.h"
#include "platform/outside_text.h"
#include "window_kit/dialog_parts.h"
#include "window_kit/dialog_size.h"
#include "window_kit/pick_lists.h"
#include "window_kit/tree_width.h"
#include "window_kit/window_placement.h"

namespace kst {

namespace {

constexpr int kHelpContext = 1000;
// Logical pixels: blankPreview multiplies them by the library's scale through fnScaledImage, while
// the label and the centring in drawPreview use them as they are.
constexpr int kPreviewWidth = 300, kPreviewHeight = 185;
constexpr int kIconWidth = 48, kIconHeight = 13;
// Shown in the caption of the new games folder, which reads "New games (vers.4.1)".
constexpr const char* kVersion = "4.1";
const QRgb kMaskColour = qRgb(128, 0, 0);

// The tree pictures in list order; a category's picture goes by its category number.
struct TreePicture {
    // Null means that the picture's name is looked up from the category when the images are
    // loaded.
    const char* name;
    int category; // 0: by name
};
// The position in this table is the image number given to addNode, so entries must not be moved or
// inserted in the middle. For example buildTree gives the customized folder 21 and 22, which are
// C_TREE1 and C_TREE2 when counted from 0.
constexpr TreePicture kTreePictures[35] = {
    {"TREE1", 0},
    {"TREE2", 0},
    {"N_TREE3", 0},
    {"N_TREE4", 0},
    {"N_TREE5", 0},
    {"F_TREE1", 0},
    {"F_TREE2", 0},
    {"S_TREE1", 0},
    {"S_TREE2", 0},
    {"D_TREE1", 0},
    {"D_TREE2", 0},
    {nullptr, 2},
    {nullptr, 11},
    {nullptr, 3},
    {nullptr, 4},
    {nullptr, 5},
    {nullptr, 6},
    {nullptr, 7},
    {nullptr, 8},
    {nullptr, 9},
    {nullptr, 10},
    {"C_TREE1", 0},
    {"C_TREE2", 0},
    {"TREE5_CUSTOMIZED_GAMES", 0},
    {"TREE5_FAVORITES_GAMES", 0},
    {nullptr, 12},
    {"T_TREE1", 0},
    {"T_TREE2", 0},
    {"I_TREE1", 0},
    {"I_TREE2", 0},
    {"K_TREE1", 0},
    {"K_TREE2", 0},
    {"W_TREE1", 0},
    {"W_TREE2", 0},
    {nullptr, 13},
};

// The index is shared with imgRating, lblRating and the texts and icons of the description, so the
// order here must match the order fnDescribeChooserGame fills them in.
const char* const kRatingCaptions[4] = {
    "Game time:", "Difficulty level:", "Skill level:", "Chance of winning:"};

// Pixels of the mask colour become 0, which is fully transparent in ARGB32. The conversion comes
// first because the loop treats each row as 32-bit pixels and needs an alpha channel. The
// comparison leaves out the alpha byte, so an opaque 0xFF800000 matches. A null picture is
// returned unchanged.
QImage masked(QImage img) {
    if (img.isNull()) return img;
    img = img.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if ((line[x] & 0xFFFFFF) == (kMaskColour & 0xFFFFFF)) line[x] = 0;
    }
    return img;
}

// A picture drawn with the colour of its top-left pixel left out.
QImage keyedOut(QImage img) {
    // A null picture has no top-left pixel to read, so it goes back before the key is taken.
    if (img.isNull()) return img;
    img = img.convertToFormat(QImage::Format_ARGB32);
    // Read before the loop, since the first step of the loop clears this very pixel.
    const QRgb key = img.pixel(0, 0) & 0xFFFFFF;
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if ((line[x] & 0xFFFFFF) == key) line[x] = 0;
    }
    return img;
}

constexpr QSize kDesignedClient(526, 377);
// The tree is not made narrower than this, even when fitToContent takes width from it for the
// description.
constexpr int kLeastTreeWidth = 200;

// Gives -1 when the stored field is not a number. Since games are numbered from 0, -1 then selects
// nothing in the tree, and closeSteps reads it as no game chosen.
int currentGame(const SharedState& st) {
    return fnStrToInt(fnGetPrefField(st.prefs, pref::Game, pref::GameW)).value_or(-1);
}

} // namespace

TfrmOpenGame::TfrmOpenGame(SharedState& state, const CardLibrary& library, ChooserServices services,
                           QWidget* parent)
    : QDialog(parent), st(state), library_(library), services_(std::move(services)) {
    fnCentreOnScreen(this);
    fnPrepareDialog(this, "Open a game");

    // Left: the caption panel above the tree.
    auto* left = new QWidget;
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->setSpacing(2);
    auto* caption = new QLabel("Select a game:");
    caption->setFrameShape(QFrame::Panel);
    caption->setFrameShadow(QFrame::Raised);
    caption->setMargin(2);
    trvGames = new QTreeWidget;
    trvGames->setHeaderHidden(true);
    trvGames->setColumnCount(1);
    trvGames->setEditTriggers(QAbstractItemView::NoEditTriggers);
    trvGames->setSelectionMode(QAbstractItemView::SingleSelection);
    trvGames->setContextMenuPolicy(Qt::CustomContextMenu);
    // Lets eventFilter see the Delete key before the tree handles it.
    trvGames->installEventFilter(this);
    leftLayout->addWidget(caption);
    leftLayout->addWidget(trvGames);

    // Right: the player bar above the description.
    auto* right = new QWidget;
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->setSpacing(4);
    auto* bar = new QHBoxLayout;
    auto* lblPlayer = new QLabel("Pla&yer:");
    cboPlayers = new QComboBox;
    cboPlayers->setMinimumContentsLength(14);
    lblPlayer->setBuddy(cboPlayers);
    btnStatistics =
        new QPushButton(style()->standardIcon(QStyle::SP_FileDialogDetailedView), "Statistics");
    btnRules = new QPushButton(style()->standardIcon(QStyle::SP_DialogHelpButton), "Rules");
    // Push buttons in a dialog are auto-default unless told otherwise; with that left on, Enter
    // could press one of these instead of OK while it has the focus.
    for (QPushButton* b : {btnStatistics, btnRules})
        b->setAutoDefault(false);
    bar->addWidget(lblPlayer);
    bar->addWidget(cboPlayers, 1);
    bar->addWidget(btnStatistics);
    bar->addWidget(btnRules);
    rightLayout->addLayout(bar);

    scbDescription = new QScrollArea;
    scbDescription->setWidgetResizable(true);
    scbDescription->setFocusPolicy(Qt::NoFocus);
    auto* box = new QWidget;
    box->setAutoFillBackground(true);
    auto* boxLayout = new QVBoxLayout(box);
    imgLogo = new QLabel;
    imgLogo->setAlignment(Qt::AlignCenter);
    imgLogo->setPixmap(QPixmap::fromImage(library_.bitmap("imgLogo")));
    boxLayout->addWidget(imgLogo, 1, Qt::AlignCenter);

    pnlDescription = new QWidget;
    pnlDescription->setAutoFillBackground(true);
    QPalette white = pnlDescription->palette();
    white.setColor(QPalette::Window, Qt::white);
    pnlDescription->setPalette(white);
    auto* desc = new QGridLayout(pnlDescription);
    desc->setHorizontalSpacing(6);
    desc->setVerticalSpacing(3);
    lblGameName = new QLabel;
    QFont bold = lblGameName->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.15);
    lblGameName->setFont(bold);
    imgGame = new QLabel;
    imgGame->setFixedSize(kPreviewWidth, kPreviewHeight);
    imgGame->setFrameShape(QFrame::NoFrame);
    chkPreview = new QCheckBox("&Preview");
    chkPreview->setChecked(true);
    desc->addWidget(lblGameName, 0, 0, 1, 3);
    desc->addWidget(imgGame, 1, 0, 1, 3, Qt::AlignHCenter);
    desc->addWidget(chkPreview, 2, 0, 1, 3);
    for (int r = 0; r < 4; ++r) {
        imgRating[r] = new QLabel;
        imgRating[r]->setFixedSize(kIconWidth, kIconHeight);
        lblRating[r] = new QLabel;
        desc->addWidget(new QLabel(kRatingCaptions[r]), 3 + r, 0);
        desc->addWidget(imgRating[r], 3 + r, 1);
        desc->addWidget(lblRating[r], 3 + r, 2);
    }
    lblRedeals = new QLabel;
    desc->addWidget(new QLabel("Redeals:"), 7, 0);
    desc->addWidget(lblRedeals, 7, 2);
    desc->setColumnStretch(2, 1);
    desc->setRowStretch(8, 1);
    boxLayout->addWidget(pnlDescription);
    pnlDescription->hide();
    scbDescription->setWidget(box);
    rightLayout->addWidget(scbDescription, 1);

    auto* splitter = new QSplitter;
    splitter->addWidget(left);
    splitter->addWidget(right);
    // Without this the player could drag either side shut, past the minimum width that
    // fitToContent sets.
    splitter->setChildrenCollapsible(false);
    splitter->setStretchFactor(0, 2);
    splitter->setStretchFactor(1, 3);

    btnOK = fnDialogButton("OK", true);
    btnOpenSaved = fnDialogButton("Open a sa&ved game...");
    btnCancel = fnDialogButton("Cancel");
    btnHelp = fnHelpButton(st, this, kHelpContext);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(splitter, 1);
    layout->addLayout(fnButtonRow({btnOK, btnOpenSaved, btnCancel, btnHelp}));

    popMenu = new QMenu(this);
    mnuRules = popMenu->addAction("&Rules");
    mnuStatistics = popMenu->addAction("Statistics...");
    mnuStatistics->setShortcut(Qt::Key_F4);
    popMenu->addSeparator();
    mnuFavorites = popMenu->addAction("Favorite games...");
    mnuFavorites->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    popMenu->addSeparator();
    mnuDelete = popMenu->addAction("Delete");
    // The shortcuts answer while the menu is closed.
    addAction(mnuStatistics);
    addAction(mnuFavorites);

    // A command whose service was not supplied is greyed out. The Statistics button is missing
    // here because describe sets it anew with each selection.
    btnOpenSaved->setEnabled(bool(services_.openSavedGame));
    mnuFavorites->setEnabled(bool(services_.editFavourites));
    mnuStatistics->setEnabled(bool(services_.showStatistics));
    connect(btnOK, &QPushButton::clicked, this, &TfrmOpenGame::okClicked);
    connect(btnOpenSaved, &QPushButton::clicked, this, &TfrmOpenGame::openSavedClicked);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnRules, &QPushButton::clicked, this, &TfrmOpenGame::rulesClicked);
    connect(mnuRules, &QAction::triggered, this, &TfrmOpenGame::rulesClicked);
    connect(btnStatistics, &QPushButton::clicked, this, &TfrmOpenGame::statisticsClicked);
    connect(mnuStatistics, &QAction::triggered, this, &TfrmOpenGame::statisticsClicked);
    connect(mnuFavorites, &QAction::triggered, this, &TfrmOpenGame::favouritesClicked);
    connect(mnuDelete, &QAction::triggered, this, &TfrmOpenGame::deleteClicked);
    connect(trvGames, &QTreeWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        // Decided at each opening of the menu, because the answer depends on the row that is
        // current then.
        mnuDelete->setEnabled(selectedCode() >= kFirstCustomGameId);
        popMenu->exec(trvGames->viewport()->mapToGlobal(at));
    });
    connect(trvGames, &QTreeWidget::currentItemChanged, this, [this] { selectionChanged(); });
    // Opening a folder fills it without choosing a game, hence the -1. When fillChildren itself
    // expands a folder this runs again, but the placeholder is gone by then and the fill returns
    // at once.
    connect(trvGames, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* node) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        fnFillGameTreeNode(node, -1);
        QApplication::restoreOverrideCursor();
    });
    connect(trvGames, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* node) { nodeDoubleClicked(node); });
    // Switching the preview off empties the picture; switching it on draws the current game, and
    // with a folder current the empty table stays.
    connect(chkPreview, &QCheckBox::toggled, this, [this](bool on) {
        if (!on)
            clearPreview();
        else if (selectedCode() >= 0)
            drawPreview();
    });

    // Nothing is filled or described while the window is prepared.
    trvGames->setEnabled(false);
    const IniFile ini = fnSettingsFile(st);
    const int treeNum = ini.readInteger(kSectionPreference, "Game_TreeNum", tree::AllGames);
    // Folder codes are negative, so 0 can stand for nothing left to open. A stored 5, for example,
    // becomes 0 and the window starts with the folders closed. The folder is opened in showEvent,
    // not here.
    pendingFolder_ = treeNum < 0 ? treeNum : 0;
    const bool preview = ini.readString(kSectionPreference, "Open_Preview_Game", "Y") == "Y";
    asRead_.note("Open_Preview_Game", preview ? "Y" : "N");
    chkPreview->setChecked(preview);
    sortedList_ = fnCatalogueSortedList(st);
    // Must come before buildTree: addNode copies the pixmaps out of images_ when it makes a row,
    // and rows made earlier would stay without pictures.
    loadImages();
    buildTree();
    clearPreview();
    // fitToContent uses splitter_, so it has to be set first.
    splitter_ = splitter;
    fitToContent();
}

// Collects the names with the depth at which each can appear, so that the width can be worked out
// before any folder is filled. Depth counts the folders above the row: a favourite sits under one
// top-level folder, a customized game under two.
std::vector<TreeName> TfrmOpenGame::namesTheTreeMayHold() {
    // The deepest folder of the catalogue's games: the folders list, a rating group, one of its
    // folders.
    constexpr int kCatalogueDepth = 3, kCustomizedDepth = 2, kFavouritesDepth = 1;
    std::vector<TreeName> names;
    // The name takes the first 50 characters of an entry, padded with blanks: "Canfield" and 42
    // blanks gives "Canfield".
    for (const std::string& entry : sortedList_)
        names.push_back({fnQtText(fnTrimRight(entry.substr(0, 50))), kCatalogueDepth});
    // The hint rows count too, as they can be the widest text when the player has no customized
    // games or favourites.
    names.push_back({QStringLiteral("(How to customize a game)"), kCustomizedDepth});
    names.push_back({QStringLiteral("(Double click to customize)"), kFavouritesDepth});
    std::vector<CustomGameEntry> custom;
    fnReadCustomGames(st, custom);
    for (const CustomGameEntry& game : custom)
        names.push_back({fnQtText(fnTrimRight(game.name)), kCustomizedDepth});
    for (const std::string& name : fnReadFavouriteGames(st))
        names.push_back({fnQtText(fnTrimRight(name)), kFavouritesDepth});
    return names;
}

// Puts the widest texts into the real labels, asks the panel for its size hint and puts the old
// texts back, so the result follows the actual fonts and layout. A label added to the panel whose
// text can grow needs the same treatment here.
QSize TfrmOpenGame::descriptionNeed(const std::vector<TreeName>& names) {
    // Measured with the longest texts the panel shows: the longest name, the words of the
    // ratings; the labels are filled again when a game is described.
    const QFontMetrics fm(lblGameName->font());
    QString longest;
    // Compared by drawn width and not by number of characters, since a short name with wide
    // letters can need more room.
    for (const TreeName& name : names)
        if (fm.horizontalAdvance(name.text) > fm.horizontalAdvance(longest)) longest = name.text;
    const QString kept = lblGameName->text();
    lblGameName->setText(longest);
    QStringList ratings;
    for (QLabel* rating : lblRating) {
        ratings << rating->text();
        rating->setText(QStringLiteral("Customized game"));
    }
    const QString redeals = lblRedeals->text();
    lblRedeals->setText(QStringLiteral("Unlimited"));
    const QMargins inside = scbDescription->widget()->layout()->contentsMargins();
    // Adds what surrounds the panel: the margins of the box's layout and the scroll area's frame
    // on both sides. A frame of 1 pixel adds 2 to the width and 2 to the height.
    const QSize need =
        pnlDescription->sizeHint().grownBy(inside) + 2 * QSize(1, 1) * scbDescription->frameWidth();
    lblGameName->setText(kept);
    for (int r = 0; r < 4; ++r)
        lblRating[r]->setText(ratings[r]);
    lblRedeals->setText(redeals);
    return need;
}

// Called by the constructor, by every showing and by a refresh that brings a wider name. Each call
// sets the tree's minimum width again from the names, so width taken from the tree on a small
// screen does not add up from call to call.
void TfrmOpenGame::fitToContent() {
    // Every name shows whole in the tree, also those of folders not filled yet.
    const std::vector<TreeName> names = namesTheTreeMayHold();
    trvGames->setMinimumWidth(std::max(kLeastTreeWidth, fnTreeWidthForNames(trvGames, names)));
    fnFitTreeColumn(trvGames, fnTreeRowWidth(trvGames, names));
    // The description of a game shows whole beside the tree, without scrolling, where the
    // screen has room. (The scroll box's own hint stops at a few lines of text.)
    const QSize description = descriptionNeed(names);
    // A temporary minimum that makes the layout's size hint include the whole description. It is
    // lifted again once the hint has been read, so that the dialog is not held at that height.
    scbDescription->setMinimumSize(description);
    splitter_->setSizes({trvGames->minimumWidth(), description.width()});
    QLayout* all = layout();
    // Drops the cached size hint, so that the minimum sizes just set are counted.
    all->invalidate();
    QSize needed = all->sizeHint();
    scbDescription->setMinimumSize(0, 0);
    const QSize room = fnRoomForDialog(this);
    if (needed.height() > room.height()) {
        // On a screen too low for it the description scrolls up and down. The room of its
        // scroll bar comes off the tree, whose longest names then scroll sideways, rather than
        // the description scrolling both ways.
        const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scbDescription);
        scbDescription->setMinimumWidth(description.width() + bar);
        all->invalidate();
        needed.setWidth(all->sizeHint().width());
        // With 900 needed and 850 available, 50 is lacking: a tree minimum of 320 goes down to
        // 270, while one of 230 stops at 200 and not at 180.
        const int lacking = needed.width() - room.width();
        if (lacking > 0)
            trvGames->setMinimumWidth(
                std::max(kLeastTreeWidth, trvGames->minimumWidth() - lacking));
    }
    fnFixDialogSize(this, kDesignedClient, needed);
}

TfrmOpenGame::~TfrmOpenGame() = default;

void TfrmOpenGame::loadImages() {
    images_.clear();
    // Pushes one icon per table entry, even when the bitmap is null, so that the positions in
    // images_ stay equal to those in the table.
    for (const TreePicture& pic : kTreePictures) {
        const std::string name =
            pic.name ? std::string(pic.name) : fnGameCategoryImage(st, pic.category);
        images_.push_back(QIcon(QPixmap::fromImage(masked(library_.bitmap(name)))));
    }
}

// Without a parent the row goes to the top level of the tree. The row's code is kept under
// Qt::UserRole, where nodeCode reads it. An image number outside images_ gives an empty picture
// and no error.
QTreeWidgetItem* TfrmOpenGame::addNode(QTreeWidgetItem* parent, const QString& text, int code,
                                       int image, int selectedImage) {
    auto* node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(trvGames);
    node->setText(0, text);
    node->setData(0, Qt::UserRole, code);
    QIcon icon;
    const auto pixmapOf = [this](int i) {
        return i >= 0 && size_t(i) < images_.size() ? images_[size_t(i)].pixmap(16, 16) : QPixmap();
    };
    icon.addPixmap(pixmapOf(image), QIcon::Normal);
    // The second picture belongs to the selected state, so a folder shows its open picture while
    // selected, not while expanded.
    icon.addPixmap(pixmapOf(selectedImage), QIcon::Selected);
    node->setIcon(0, icon);
    return node;
}

// The dummy child does two jobs: it gives the folder an expand arrow before its games are known,
// and its Unfilled code tells fnFillGameTreeNode that there is still something to fill.
void TfrmOpenGame::addPlaceholder(QTreeWidgetItem* folder, const char* text) {
    addNode(folder, text, tree::Unfilled, tree::FolderImage, tree::FolderImage);
}

// Folders that hold only other folders get no placeholder; their first child is a real folder, so
// fnFillGameTreeNode leaves them alone. A new folder that is to list games needs a placeholder, or
// it stays empty.
void TfrmOpenGame::buildTree() {
    QTreeWidgetItem* favourites = addNode(nullptr, "Favorite games", tree::Favourites, 7, 8);
    addPlaceholder(favourites);
    QTreeWidgetItem* folders = addNode(nullptr, "Folders list", tree::FoldersList, 9, 10);
    addPlaceholder(addNode(folders, "Selected games", tree::Selected, 5, 6));
    addPlaceholder(addNode(folders, "Customized games", tree::Customized, 21, 22));
    QTreeWidgetItem* types = addNode(folders, "Game Type", tree::GameTypes, 9, 10);
    for (const auto& folder : kGameTypeFolders)
        addPlaceholder(addNode(types, folder.caption, folder.code, 0, 1));
    for (const auto& group : fnRatingGroups()) {
        QTreeWidgetItem* parent =
            addNode(folders, group.caption, group.code, group.image, group.openImage);
        for (const auto& folder : group.folders)
            addPlaceholder(addNode(parent, folder.caption, folder.code, 0, 1));
    }
    addPlaceholder(
        addNode(folders, QString("New games (vers.%1)").arg(kVersion), tree::NewGames, 0, 1),
        "Nil");
    addPlaceholder(addNode(nullptr, "All games (alphabetically)", tree::AllGames, 0, 1));
}

// A null node reads as Unfilled, so callers may ask for the code first and test the pointer
// afterwards.
int TfrmOpenGame::nodeCode(const QTreeWidgetItem* node) {
    return node ? node->data(0, Qt::UserRole).toInt() : tree::Unfilled;
}

int TfrmOpenGame::selectedCode() const {
    return nodeCode(trvGames->currentItem());
}

// Walks the tree from the top, parents before children, and returns the first match. That suits
// folder codes; a game can stand in several folders, and only its first row would be found. Gives
// null when there is no match.
QTreeWidgetItem* TfrmOpenGame::findNode(int code) const {
    QTreeWidgetItemIterator it(trvGames);
    for (; *it; ++it)
        if (nodeCode(*it) == code) return *it;
    return nullptr;
}

// Adds the rows and, when gameId is one of them, opens the way to it and makes it current. With -1
// the selection is left as it is. If the game is listed twice, the first row is taken.
void TfrmOpenGame::fillChildren(QTreeWidgetItem* node, const std::vector<ChooserNode>& children,
                                int gameId) {
    QTreeWidgetItem* chosen = nullptr;
    for (const auto& child : children) {
        QTreeWidgetItem* item =
            addNode(node, fnQtText(child.text), child.code, child.image, child.image);
        if (gameId >= 0 && child.code == gameId && !chosen) chosen = item;
    }
    if (!chosen) return;
    // Starts at the folder just filled and climbs to the top level, because a row inside a closed
    // folder could not be scrolled into view.
    for (QTreeWidgetItem* p = chosen->parent(); p; p = p->parent())
        p->setExpanded(true);
    trvGames->setCurrentItem(chosen);
    trvGames->scrollToItem(chosen);
}

void TfrmOpenGame::fnFillGameTreeNode(QTreeWidgetItem* node, int gameId) {
    const int code = nodeCode(node);
    // Lets through only a folder whose first child is still the placeholder. Null, games and
    // folders already filled return here, so this may be called on any selection or expansion. A
    // folder that came out empty has no children left and is not tried again until refreshFolder.
    if (!node || code >= 0 || node->childCount() == 0 || nodeCode(node->child(0)) != tree::Unfilled)
        return;
    const auto removePlaceholders = [node](std::initializer_list<int> codes) {
        // Runs backwards so that taking a row out does not shift those still to be looked at.
        // takeChild hands over ownership, hence the delete.
        for (int i = node->childCount() - 1; i >= 0; --i)
            if (std::find(codes.begin(), codes.end(), nodeCode(node->child(i))) != codes.end())
                delete node->takeChild(i);
    };
    // This rebuilds the customized folder each time the favourites are filled. It goes one way
    // only: the customized branch must not refresh the favourites in turn, or the two would call
    // each other without end.
    if (code == tree::Favourites) {
        // The customised games' bases must be known before one shows here.
        fnRefreshCustomizedNode();
        removePlaceholders({tree::Unfilled, tree::NoFavourites});
        fillChildren(node, fnFavouritesFolderNodes(st), gameId);
        return;
    }
    if (code == tree::Customized) {
        removePlaceholders({tree::Unfilled, tree::NoCustomGames});
        fillChildren(node, fnCustomizedFolderNodes(st, customGames_), gameId);
        return;
    }
    removePlaceholders({tree::Unfilled});
    fillChildren(node, fnCatalogueFolderNodes(st, code, sortedList_), gameId);
}

// Empties the folder and puts the placeholder back, since fnFillGameTreeNode would otherwise take
// it as already filled. All rows below the folder are deleted, so pointers to them must not be
// used after this call.
void TfrmOpenGame::refreshFolder(int code) {
    QTreeWidgetItem* node = findNode(code);
    if (!node) {
        st.ui->showInfo("Node not found");
        return;
    }
    // Read before the rows go and restored at the end, so that a refresh does not close a folder
    // the player had open.
    const bool expanded = node->isExpanded();
    while (node->childCount() > 0)
        delete node->takeChild(0);
    addPlaceholder(node);
    fnFillGameTreeNode(node, -1);
    node->setExpanded(expanded);
    // A game of a longer name than the tree had room for widens the window.
    if (fnTreeWidthForNames(trvGames) > trvGames->minimumWidth()) fitToContent();
}

void TfrmOpenGame::fnRefreshFavoritesNode() {
    refreshFolder(tree::Favourites);
}

void TfrmOpenGame::fnRefreshCustomizedNode() {
    refreshFolder(tree::Customized);
}

void TfrmOpenGame::showEvent(QShowEvent* event) {
    // Fitted again for the screen it shows on, with the frames the window manager gives.
    fitToContent();
    QDialog::showEvent(event);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Done at the first showing only, as pendingFolder_ is cleared below; when run shows the
    // window again, the player's selection and open folders remain.
    if (pendingFolder_ < 0) {
        // A stored folder this tree does not have opens the list of all games instead.
        QTreeWidgetItem* node = findNode(pendingFolder_);
        if (!node) node = findNode(tree::AllGames);
        if (node) {
            // Makes the current game the selected row if the folder has it. The tree is still
            // disabled, so selectionChanged ignores this, and describe runs once below.
            fnFillGameTreeNode(node, currentGame(st));
            node->setExpanded(true);
        }
        pendingFolder_ = 0;
    }
    trvGames->setEnabled(true);
    describe();
    trvGames->setFocus();
    fnFillPlayerCombo(st, cboPlayers);
    // findText gives -1 for a name that is not in the list, which leaves the box with no player
    // picked; okClicked allows for that. The flags ask for the whole name in the same case.
    cboPlayers->setCurrentIndex(cboPlayers->findText(
        fnQtText(fnGetPrefField(st.prefs, pref::UserDefault, pref::UserDefaultW)),
        Qt::MatchFixedString | Qt::MatchCaseSensitive));
    QApplication::restoreOverrideCursor();
}

bool TfrmOpenGame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == trvGames && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        // Works for any row, as deleteClicked itself turns away those that are not customized
        // games. Returning true keeps the key from the tree.
        deleteClicked();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmOpenGame::selectionChanged() {
    // The tree is disabled until showEvent has prepared it, so selections made by the program
    // before then do nothing.
    if (!trvGames->isEnabled()) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    fnFillGameTreeNode(trvGames->currentItem(), -1);
    describe();
    QApplication::restoreOverrideCursor();
}

// Shows either the logo, for a folder or no row, or the panel of the selected game, and sets the
// buttons to suit. It returns while the window is hidden; showEvent calls it again at the next
// showing.
void TfrmOpenGame::describe() {
    if (!isVisible()) return;
    const int code = selectedCode();
    QWidget* box = scbDescription->widget();
    QPalette pal = box->palette();
    if (code < 0) {
        pal.setColor(QPalette::Window, QColor(192, 192, 192));
        box->setPalette(pal);
        imgLogo->show();
        pnlDescription->hide();
        for (QWidget* w :
             std::initializer_list<QWidget*>{chkPreview, btnOK, btnRules, btnStatistics})
            w->setEnabled(false);
        // The pop-up's commands stay: "Rules" asks for a game, "Statistics..." opens on none.
        return;
    }
    pal.setColor(QPalette::Window, Qt::white);
    box->setPalette(pal);
    imgLogo->hide();
    pnlDescription->show();
    lblGameName->setText(trvGames->currentItem()->text(0));
    const ChooserDescription d = fnDescribeChooserGame(st, code, customGames_);
    for (int r = 0; r < 4; ++r) {
        lblRating[r]->setText(fnQtText(d.texts[size_t(r)]));
        if (!d.icons[size_t(r)].empty())
            imgRating[r]->setPixmap(QPixmap::fromImage(library_.bitmap(d.icons[size_t(r)])));
    }
    lblRedeals->setText(fnQtText(d.redeals));
    const bool statistics = bool(services_.showStatistics);
    for (QWidget* w : std::initializer_list<QWidget*>{chkPreview, btnOK, btnRules})
        w->setEnabled(true);
    btnStatistics->setEnabled(statistics);
    drawPreview();
}

// The preview's empty table; made when shown, as the label keeps the picture it shows.
QImage TfrmOpenGame::blankPreview() const {
    QImage blank =
        fnScaledImage(QSize(kPreviewWidth, kPreviewHeight), QImage::Format_RGB32, library_.scale());
    QPainter p(&blank);
    fnGradientFill(p, QRect(0, 0, kPreviewWidth + 1, kPreviewHeight + 1), fnRGB(0, 128, 0),
                   fnRGB(0, 0, 0));
    return blank;
}

void TfrmOpenGame::clearPreview() {
    imgGame->setPixmap(QPixmap::fromImage(blankPreview()));
}

// With the preview switched off the picture is left alone, as the handler of the check box has
// already cleared it.
void TfrmOpenGame::drawPreview() {
    if (!chkPreview->isChecked()) return;
    const int code = selectedCode();
    if (code < 0) return;
    // A customized game has no picture of its own here: the one of the game it is based on is
    // shown.
    const int base = fnDescribeChooserGame(st, code, customGames_).baseId;
    QImage canvas = blankPreview();
    const QImage picture = keyedOut(library_.bitmap(fnGamePreviewName(base)));
    if (!picture.isNull()) {
        QPainter p(&canvas);
        // Centred across and drawn from the top. A picture 200 wide starts at 50; one 340 wide
        // starts at -20 and loses 20 on each side. The painter ends with this block, before the
        // canvas is moved away.
        p.drawImage((kPreviewWidth - fnLogicalSize(picture).width()) / 2, 0, picture);
    }
    imgGame->setPixmap(QPixmap::fromImage(std::move(canvas)));
}

// The checks that can refuse the game all come before the settings are written here, so an early
// return leaves the chooser open and the stored choice as it was.
void TfrmOpenGame::okClicked() {
    QTreeWidgetItem* node = trvGames->currentItem();
    const int code = nodeCode(node);
    if (!node || code < 0) {
        st.ui->showInfo("Open a game");
        trvGames->setFocus();
        return;
    }
    // A game that cannot be played is said so here, with the chooser still open for another one;
    // the settings keep the game that was chosen before.
    if (!fnChosenGameLoads(st, code)) {
        trvGames->setFocus();
        return;
    }
    const std::string name = fnBytesText(node->text(0));
    // The list was filled earlier: another running copy may have deleted the customised game
    // since and given its number to a new one, which must not be played under this name.
    if (code >= kFirstCustomGameId && !fnOfferedCustomGameHolds(st, code, name, customGames_)) {
        st.ui->showInfo("The customized game \"" + fnOutsideText(name) +
                        "\" was deleted or changed by another running copy of the program.");
        // The rows are rebuilt from here on and node may be among those deleted, so it is not used
        // again. The customized folder goes before the favourites, which depend on it.
        fnRefreshCustomizedNode();
        fnRefreshFavoritesNode();
        trvGames->setFocus();
        return;
    }
    const PlayersAction choice(st);
    // Declared before the batch because locals are destroyed in reverse order: the batch ends
    // first, while ini still exists, and not before selectGame and done have run.
    IniFile ini = fnSettingsFile(st);
    // The game, the switch and what choosing the game changes, with its deal's number, in one
    // write of the settings file.
    const IniFile::Batch once = ini.batch();
    // The parent's code goes along with the game, because the same game can be listed in several
    // folders.
    fnWritePreferredGame(ini, code, name, nodeCode(node->parent()));
    asRead_.write(ini, "Open_Preview_Game", chkPreview->isChecked() ? "Y" : "N");
    QApplication::processEvents();
    hide();
    if (services_.refreshMainWindow) services_.refreshMainWindow();
    // With no player picked (the current one is not in the list) the game stays the current
    // player's: a game is never recorded for a player without a name.
    const std::string player =
        cboPlayers->currentIndex() >= 0
            ? fnBytesText(cboPlayers->currentText())
            : fnGetPrefField(st.prefs, pref::UserDefault, pref::UserDefaultW);
    if (services_.selectGame) services_.selectGame(code, name, player);
    done(QDialog::Accepted);
}

// Hiding a modal dialog ends its exec, so run gets control back after this handler. When no saved
// game was opened, reopen_ makes run show the chooser again.
void TfrmOpenGame::openSavedClicked() {
    if (!services_.openSavedGame) return;
    hide();
    if (services_.refreshMainWindow) services_.refreshMainWindow();
    if (services_.openSavedGame())
        done(QDialog::Accepted);
    else
        reopen_ = true;
}

void TfrmOpenGame::rulesClicked() {
    QTreeWidgetItem* node = trvGames->currentItem();
    const int code = nodeCode(node);
    if (!node || code < 0) {
        st.ui->showInfo("Select a game");
    } else {
        fnShowRules(st, code, fnBytesText(node->text(0)));
    }
    trvGames->setFocus();
}

void TfrmOpenGame::statisticsClicked() {
    if (!services_.showStatistics) return;
    repaint();
    // May be a folder's negative code or no row at all, because the menu command and F4 stay
    // available when the button is greyed. The service has to accept that, and an empty player
    // name as well.
    const int code = selectedCode();
    services_.showStatistics(code, fnBytesText(cboPlayers->currentText()));
    trvGames->setFocus();
}

// The favourites folder is not refilled in this method; that takes a call of
// fnRefreshFavoritesNode.
void TfrmOpenGame::favouritesClicked() {
    if (!services_.editFavourites) return;
    repaint();
    services_.editFavourites();
    repaint();
}

void TfrmOpenGame::deleteClicked() {
    QTreeWidgetItem* node = trvGames->currentItem();
    const int code = nodeCode(node);
    // Repeated here although the menu greys its entry, because the Delete key comes straight to
    // this method.
    if (!node || code < kFirstCustomGameId || !services_.deletion) return;
    fnDeleteCustomGame(st, code, 1, fnBytesText(node->text(0)), *services_.deletion);
}

// A game is opened as with OK, which reads the tree's current row; the click has already made this
// row current. The hint rows shown in empty folders act like the folder they stand in.
void TfrmOpenGame::nodeDoubleClicked(QTreeWidgetItem* node) {
    const int code = nodeCode(node);
    if (code >= 0) {
        okClicked();
    } else if (code == tree::Favourites || code == tree::NoFavourites) {
        favouritesClicked();
    } else if (code == tree::Customized || code == tree::NoCustomGames) {
        st.ui->showInfo("To customize a game:\rselect the game you want to customize,\rthen "
                        "choose the \"Customize rules\" option from the Tools menu (or press "
                        "Ctrl+R).");
    }
}

// Returns after the player has chosen or cancelled. reopen_ is cleared before each exec, so that
// one failed attempt to open a saved game brings the window back once and not for ever.
void TfrmOpenGame::run() {
    do {
        reopen_ = false;
        exec();
    } while (reopen_);
    closeSteps();
}

void TfrmOpenGame::closeSteps() {
    // Asks the stored preferences and not the dialog's result: cancelling with a game already
    // chosen earlier does not count as having none.
    if (currentGame(st) < 0 && services_.noGameChosen) services_.noGameChosen();
    hide();
    if (services_.refreshMainWindow) services_.refreshMainWindow();
    if (services_.redrawSelection) services_.redrawSelection();
    // The keyboard goes back to the window that opened the chooser.
    if (QWidget* owner = parentWidget()) owner->activateWindow();
}

} // namespace kst
