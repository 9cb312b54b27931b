// The pictures of the options dialog: card types and their samples, deck backs, backgrounds
// (with the player's own pictures), and the card effects.
#include <QApplication>
#include <QBitmap>
#include <QCheckBox>
#include <QColorDialog>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>
#include <cstdlib>

#include "app/asset_names.h"
#include "app/custom_backgrounds.h"
#include "app/preference_keys.h"
#include "app/program_paths.h"
#include "app/settings_file.h"
#include "app/shared_state.h"
#include "dialogs/card_type_picker.h"
#include "dialogs/options_dialog.h"
#include "dialogs/options_trees.h"
#include "drawing/card_images.h"
#include "drawing/table_drawing.h"
#include "platform/gui/bitmap_animated.h"
#include "platform/gui/display.h"
#include "platform/gui/logical_pixels.h"
#include "platform/gui/picture_reader.h"
#include "platform/gui/qt_text.h"
#include "platform/outside_text.h"
#include "window_kit/caption_width.h"
#include "window_kit/tree_width.h"
#include "window_kit/window_placement.h"

namespace kst {

namespace {

// Each node of both trees carries its code here, and the slots decide by this number, not by the
// caption. In the deck tree a code above 0 is a picture. In the background tree a picture has a
// code of 1 or more, or kBackgroundCustomized.
constexpr int kCodeRole = Qt::UserRole; // the node's code
// The picture trees' widths: their names whole, a long file name of the player's scrolling.
constexpr int kTreeMinWidth = 180, kTreeMaxWidth = 420;
// The caption of such a node is a decoded form made for reading, so matching and deleting go by
// these stored bytes instead.
constexpr int kTextRole = Qt::UserRole + 1; // a customised background's text, as stored
constexpr int kImageClosed = 0, kImageOpen = 1, kImageBack = 2, kImageBackground = 3;

// The margins of the page and the dialog around a tree and its preview.
constexpr int kPageMargins = 60;

// A picture tree and the caption of its preview (which names the chosen picture) share the
// room of the screen: a name longer than its half scrolls the tree sideways (on a small screen,
// longer than a width that leaves the preview beside it), or is shortened in the caption.
int halfTheRoom(const QWidget* dialog) {
    // With 1000 pixels of room this gives (1000 - 60) / 2 = 470 for the tree and as much for the
    // caption.
    return (fnRoomForDialog(dialog).width() - kPageMargins) / 2;
}
// The larger limit wins: 800 pixels of room give a half of 370, so the tree may still grow to 420,
// while 1000 pixels allow it 470.
int treeMaxWidth(const QWidget* dialog) {
    return std::max(kTreeMaxWidth, halfTheRoom(dialog));
}

// The names of a tree's pictures, which its preview's caption shows (not its folders').
QStringList pictureNames(const QTreeWidget* tree, bool (*isPicture)(int code)) {
    QStringList names;
    // The iterator takes a tree that is not const, hence the cast; the loop just reads from it. It
    // visits folders too, and isPicture sorts them out by their code.
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(tree)); *it; ++it)
        if (isPicture((*it)->data(0, kCodeRole).toInt())) names << (*it)->text(0);
    return names;
}

// Draws a card with rounded corners: the three pixels of each corner keep what lay under them.
void drawCardRounded(QImage& canvas, const QImage& card, QPoint at) {
    // A null card leaves the canvas untouched. showDeckPreview relies on this while no deck back
    // has been loaded yet.
    if (card.isNull()) return;
    const int w = fnLogicalSize(card).width(), h = fnLogicalSize(card).height();
    // Three pixels for each corner, in logical coordinates relative to the card. For a card 71
    // wide the top right corner is (70, 0), (69, 0) and (70, 1).
    const QPoint corners[12] = {{0, 0},     {1, 0},         {0, 1},         {w - 1, 0},
                                {w - 2, 0}, {w - 1, 1},     {0, h - 1},     {1, h - 1},
                                {0, h - 2}, {w - 1, h - 1}, {w - 2, h - 1}, {w - 1, h - 2}};
    // The corner pixels have to be read before the card is drawn, since drawing covers them, and
    // are put back afterwards.
    LogicalPixel keep[12];
    for (int i = 0; i < 12; ++i)
        keep[i] = fnReadLogicalPixel(canvas, at.x() + corners[i].x(), at.y() + corners[i].y());
    // The painter is a temporary that ends with this statement, so it no longer holds the canvas
    // when the pixels are written directly below.
    QPainter(&canvas).drawImage(at, card);
    for (int i = 0; i < 12; ++i)
        fnWriteLogicalPixel(canvas, at.x() + corners[i].x(), at.y() + corners[i].y(), keep[i]);
}

// A picture of the library whose pixels of one colour become transparent.
QIcon maskedIcon(const QImage& picture, QColor transparent) {
    // Callers pass a null image when the host has no picture function. The empty icon returned
    // then leaves the node with its text alone.
    if (picture.isNull()) return {};
    QPixmap pm = QPixmap::fromImage(picture);
    pm.setMask(pm.createMaskFromColor(transparent));
    return QIcon(pm);
}

// With a parent the node goes under it and tree may be null; without one the node becomes a
// top-level node of tree. Either way the new node belongs to the tree it is put in, and goes when
// that tree or its parent node is deleted.
QTreeWidgetItem* addNode(QTreeWidgetItem* parent, QTreeWidget* tree, const QString& text, int code,
                         const QIcon& icon) {
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
    item->setText(0, text);
    item->setData(0, kCodeRole, code);
    item->setIcon(0, icon);
    return item;
}

// The dialog's pictures have the pixels of the screen's scale.
QImage blank(QSize size) {
    QImage img = fnScaledImage(size, QImage::Format_RGB32, fnScreenPictureScale());
    img.fill(Qt::white);
    return img;
}

// The fixed size keeps the layout steady when a new pixmap is set. The label has no parent yet;
// the layout it is added to gives it one.
QLabel* pictureLabel(QSize size) {
    auto* label = new QLabel;
    label->setFixedSize(size);
    label->setFrameShape(QFrame::NoFrame);
    return label;
}

} // namespace

// In logical pixels, and shared by the previews of cards, decks and backgrounds, so one background
// image fits all three. It has to hold the six large sample cards: 4 + 3 * 71 + 2 * 2 = 221 across
// and 10 + 2 * 96 + 2 = 204 down.
QSize TfrmCustomize::sampleSize() const {
    return {255, 215};
}

// ---- Building the tabs ------------------------------------------------------------------

QWidget* TfrmCustomize::buildCardsTab() {
    // The picker starts without thumbnails here; makeCardSamples hands them over when the page is
    // first shown.
    cardTypes = new CardTypePicker;
    cardScroll = new QScrollArea;
    cardScroll->setWidget(cardTypes);
    // The scroll bar's width is asked from the current style, so the room beside it stays the same
    // whatever width that style gives it.
    cardScroll->setFixedSize(184 + cardScroll->verticalScrollBar()->sizeHint().width() + 4, 225);
    cardScroll->setFocusPolicy(Qt::NoFocus);
    sampleArea = pictureLabel(sampleSize());
    auto* sample = new QGroupBox(QStringLiteral("Sample "));
    (new QVBoxLayout(sample))->addWidget(sampleArea);
    chkRandomCards = new QCheckBox(QStringLiteral("&Random cards"));

    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    grid->addWidget(cardScroll, 0, 0, Qt::AlignTop);
    grid->addWidget(sample, 0, 1);
    grid->addWidget(chkRandomCards, 1, 1);
    // The empty row 2 takes the spare height, which keeps the sample and the check box together at
    // the top.
    grid->setRowStretch(2, 1);
    cardTypes->onChosen = [this](int type) { selectCardType(type); };
    return page;
}

// Fills the deck tree from the fixed table of folders, sorted by name, and sizes the tree and the
// preview's caption to the names it holds. Needs to run before buildBackgroundsTab, which also
// connects the signals of this tree.
QWidget* TfrmCustomize::buildDecksTab() {
    const QIcon closed =
        maskedIcon(host.picture ? host.picture("TREE1") : QImage(), QColor(128, 0, 0));
    const QIcon back =
        maskedIcon(host.picture ? host.picture("N_TREE3") : QImage(), QColor(128, 0, 0));
    trvCardBack = new QTreeWidget;
    trvCardBack->setHeaderHidden(true);
    trvCardBack->setAccessibleName(QStringLiteral("Deck backs"));
    for (const TreeFolder& f : fnDeckBackFolders()) {
        QTreeWidgetItem* folder =
            addNode(nullptr, trvCardBack, QString::fromLatin1(f.text), f.code, closed);
        for (const TreeEntry& e : f.entries)
            addNode(folder, nullptr, QString::fromLatin1(e.text), e.code, back);
        folder->sortChildren(0, Qt::AscendingOrder);
    }
    trvCardBack->sortItems(0, Qt::AscendingOrder);
    fnFitTreeWidth(trvCardBack, kTreeMinWidth, treeMaxWidth(this));
    deckPreview = pictureLabel(sampleSize());
    grpDeck = new QGroupBox(QStringLiteral(" "));
    // A caption wider than the picture leaves it in the middle of its group.
    (new QVBoxLayout(grpDeck))->addWidget(deckPreview, 0, Qt::AlignHCenter);
    // The caption is fitted to the names of the backs, the nodes with a code above 0, and to no
    // more than half the room.
    fnFitCaptionWidth(grpDeck, pictureNames(trvCardBack, [](int code) { return code > 0; }),
                      halfTheRoom(this));
    chkRandomDecks = new QCheckBox(QStringLiteral("Random &decks"));

    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    grid->addWidget(trvCardBack, 0, 0, 2, 1);
    grid->addWidget(grpDeck, 0, 1);
    grid->addWidget(chkRandomDecks, 1, 1);
    connect(trvCardBack, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        // The item is null when the current node is cleared, and a folder has no back to show, so
        // both are passed over here.
        if (item && item->data(0, kCodeRole).toInt() > 0) previewDeckBack();
    });
    return page;
}

// Builds the tree of backgrounds and its controls, and connects the folder icons of both trees.
// trvCardBack must therefore exist already. The player's own backgrounds are not read here;
// fnBuildCustomizedBackgroundsTree adds them under the "Customized" node and fits the widths of
// the tree and the caption.
QWidget* TfrmCustomize::buildBackgroundsTab() {
    trvBackGround = new QTreeWidget;
    trvBackGround->setHeaderHidden(true);
    trvBackGround->setAccessibleName(QStringLiteral("Backgrounds"));
    const QIcon closed =
        maskedIcon(host.picture ? host.picture("TREE1") : QImage(), QColor(128, 0, 0));
    const QIcon picture =
        maskedIcon(host.picture ? host.picture("N_TREE4") : QImage(), QColor(128, 0, 0));
    addNode(nullptr, trvBackGround, QStringLiteral("Customized"), kBackgroundCustomizedRoot,
            closed);
    // A std::function, because the lambda calls itself for folders within folders. Its captures by
    // reference are good for this call alone, so it must not be kept or connected to a signal.
    std::function<void(QTreeWidgetItem*, const TreeFolder&)> add = [&](QTreeWidgetItem* parent,
                                                                       const TreeFolder& f) {
        QTreeWidgetItem* folder =
            addNode(parent, trvBackGround, QString::fromLatin1(f.text), f.code, closed);
        for (const TreeEntry& e : f.entries)
            addNode(folder, nullptr, QString::fromLatin1(e.text), e.code, picture);
        // Subfolders come after the pictures of their folder. This tree keeps the order of the
        // table, unlike the deck tree, which is sorted.
        for (const TreeFolder& sub : f.folders)
            add(folder, sub);
    };
    for (const TreeFolder& f : fnBackgroundFolders())
        add(nullptr, f);

    backgroundPreview = pictureLabel(sampleSize());
    grpBackground = new QGroupBox(QStringLiteral(" "));
    (new QVBoxLayout(grpBackground))->addWidget(backgroundPreview, 0, Qt::AlignHCenter);
    btnColors = new QPushButton(QStringLiteral("C&olors..."));
    btnAddBackground = new QPushButton(QStringLiteral("A&dd a background..."));
    chkFade = new QCheckBox(QStringLiteral("&Fade background"));
    chkRandomBackgrounds = new QCheckBox(QStringLiteral("&Random backgrounds"));

    backgroundMenu = new QMenu(this);
    QAction* addAction =
        backgroundMenu->addAction(QStringLiteral("Add a customized background..."));
    QAction* deleteAction =
        backgroundMenu->addAction(QStringLiteral("Delete a customized background"));
    trvBackGround->setContextMenuPolicy(Qt::CustomContextMenu);
    // Local pointers are captured by value, because this function has long returned when the menu
    // is asked for. Whether deleting is possible depends on the current node. The position arrives
    // in the viewport's coordinates, so it is mapped from there.
    connect(trvBackGround, &QWidget::customContextMenuRequested, this, [=, this](QPoint at) {
        deleteAction->setEnabled(selectedBackgroundCode() == kBackgroundCustomized);
        backgroundMenu->popup(trvBackGround->viewport()->mapToGlobal(at));
    });
    connect(addAction, &QAction::triggered, this, [this] { addCustomizedBackground(); });
    connect(deleteAction, &QAction::triggered, this, [this] { deleteCustomizedBackground(); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnColors);
    buttons->addWidget(btnAddBackground);
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    grid->addWidget(trvBackGround, 0, 0, 4, 1);
    grid->addWidget(grpBackground, 0, 1);
    grid->addLayout(buttons, 1, 1);
    grid->addWidget(chkFade, 2, 1);
    grid->addWidget(chkRandomBackgrounds, 3, 1);

    connect(trvBackGround, &QTreeWidget::currentItemChanged, this,
            [this] { backgroundSelected(); });
    // Double-clicking the "Customized" folder or its placeholder starts adding a picture; for
    // other nodes nothing more happens here than the tree's own handling.
    connect(trvBackGround, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        const int code = item->data(0, kCodeRole).toInt();
        if (code == kBackgroundCustomizedRoot || code == kBackgroundPlaceholder)
            addCustomizedBackground();
    });
    // Events of the tree pass through this dialog's eventFilter before the tree sees them.
    trvBackGround->installEventFilter(this);
    // The slots hold their own copies of the icons, since the local ones end with this function.
    // These slots do not run while a tree's signals are blocked; syncFolderIcons covers that case.
    for (QTreeWidget* tree : {trvBackGround, trvCardBack}) {
        const QIcon open =
            maskedIcon(host.picture ? host.picture("TREE2") : QImage(), QColor(128, 0, 0));
        connect(tree, &QTreeWidget::itemExpanded, this,
                [open](QTreeWidgetItem* item) { item->setIcon(0, open); });
        connect(tree, &QTreeWidget::itemCollapsed, this,
                [closed](QTreeWidgetItem* item) { item->setIcon(0, closed); });
    }
    connect(btnColors, &QPushButton::clicked, this, [this] { chooseColour(); });
    connect(btnAddBackground, &QPushButton::clicked, this, [this] { addCustomizedBackground(); });
    // clicked is sent for the player's action and not for setChecked, so setting the box from code
    // starts no preview.
    connect(chkFade, &QCheckBox::clicked, this, [this] { fadeClicked(); });
    return page;
}

// Sets the icon of each node with children from its actual state. It is needed after
// fnBuildCustomizedBackgroundsTree, which expands its folder with the signals blocked, so that the
// slot for itemExpanded never hears of it. Nodes without children keep their icon.
void TfrmCustomize::syncFolderIcons() {
    const QIcon open =
        maskedIcon(host.picture ? host.picture("TREE2") : QImage(), QColor(128, 0, 0));
    const QIcon closed =
        maskedIcon(host.picture ? host.picture("TREE1") : QImage(), QColor(128, 0, 0));
    for (QTreeWidget* tree : {trvBackGround, trvCardBack})
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            if ((*it)->childCount() > 0) (*it)->setIcon(0, (*it)->isExpanded() ? open : closed);
}

// ---- Card types ---------------------------------------------------------------------------

void TfrmCustomize::makeCardSamples() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The loop below writes each card type in turn into the shared preferences and card size, so
    // the player's values are kept here and put back after it. Any way out of the function between
    // these two points would leave the whole program with the type of a sample.
    const std::string keptSet = fnGetPrefField(st.prefs, pref::Card, pref::CardW);
    const std::string keptSize = fnGetPrefField(st.prefs, pref::CardSize, pref::CardSizeW);
    const int keptW = st.CardWidth, keptH = st.CardHeight;
    // The faces are cut from the library's sheets into a canvas set of our own; the table's
    // pictures stay as they are.
    TableGfx cut(st);
    // Set before the first sheet is loaded, so that the faces are cut with the pixels of the
    // screen's scale.
    cut.scale = fnScreenPictureScale();
    const QColor face = palette().color(QPalette::Button);
    // Types 1 to 5 are sets "001" to "005" in size "B" with cards of 71 by 96. Type 6 is set "003"
    // again in size "M", 59 by 80.
    for (int type = 1; type <= 6; ++type) {
        const bool small = type == 6;
        fnSetPrefField(st.prefs, pref::Card, pref::CardW,
                       small ? "003" : "00" + std::to_string(type));
        fnSetPrefField(st.prefs, pref::CardSize, pref::CardSizeW, small ? "M" : "B");
        st.CardWidth = small ? 59 : 71;
        st.CardHeight = small ? 80 : 96;
        fnLoadSuitSheet(cut, host.picture, 'H');
        QImage thumb = blank(QSize(st.CardWidth, st.CardHeight));
        // drawCardRounded keeps the pixels under the card's corners, so the fill decides their
        // colour: here the dialog's button colour instead of the white of blank.
        thumb.fill(face);
        drawCardRounded(thumb, cut.pics.CardFaceBitmaps[11], {0, 0});
        thumbnails[size_t(type - 1)] = thumb;
        cardTypes->setThumbnail(type, thumb);
        // The sample is made of faces 7 to 12 of the sheet. Face 11, used for the thumbnail, is
        // thus also the fifth card of the sample, k = 4.
        for (int k = 0; k < 6; ++k)
            samples[size_t(type - 1)][size_t(k)] = cut.pics.CardFaceBitmaps[size_t(7 + k)];
    }
    fnSetPrefField(st.prefs, pref::Card, pref::CardW, keptSet);
    fnSetPrefField(st.prefs, pref::CardSize, pref::CardSizeW, keptSize);
    st.CardWidth = keptW;
    st.CardHeight = keptH;
    // Has to be set before the next call, which returns early as long as no samples are made.
    samplesMade = true;
    fnShowCardTypeSample(true);
    QApplication::restoreOverrideCursor();
}

// Takes over a type from the picker. The stored form joins the set and the size letter that
// makeCardSamples uses: type 2 gives "002B", type 6 gives "003M". Any other number leaves
// v.cardType as it was.
void TfrmCustomize::selectCardType(int type) {
    cardTypes->setSelected(type);
    if (type >= 1 && type <= 5) v.cardType = "00" + std::to_string(type) + "B";
    if (type == 6) v.cardType = "003M";
    fnShowCardTypeSample(true);
}

void TfrmCustomize::fnShowCardTypeSample(bool scroll) {
    const int type = cardTypes->selected();
    // Done before the early return, so the check box is right even when there are no samples to
    // draw yet.
    chkRandomCards->setEnabled(type != 6);
    if (!samplesMade || type == 0) return;
    if (scroll) {
        // ensureVisible takes a point and the margins around it. The centre with half the frame's
        // size and 2 pixels more brings the whole frame into view.
        const QRect f = cardTypes->frameRect(type);
        cardScroll->ensureVisible(f.center().x(), f.center().y(), f.width() / 2 + 2,
                                  f.height() / 2 + 2);
    }
    const bool small = type == 6;
    // Two rows of three cards. For the large card k = 4 the column is 1 and the row is 1, so it
    // lies at x = 4 + 73 = 77 and y = 10 + 98 = 108. The small cards start lower, at 25, as their
    // rows take less height.
    const int w = small ? 59 : 71, h = small ? 80 : 96, x0 = 4, y0 = small ? 25 : 10, gap = 2;
    // The cards are drawn on a copy, so backgroundImage stays bare for the next sample and for the
    // deck preview.
    sampleImage = backgroundImage.isNull() ? blank(sampleSize()) : backgroundImage.copy();
    for (int k = 0; k < 6; ++k) {
        const QPoint at(x0 + (k % 3) * (w + gap), y0 + (k / 3) * (h + gap));
        drawCardRounded(sampleImage, samples[size_t(type - 1)][size_t(k)], at);
    }
    sampleArea->setPixmap(QPixmap::fromImage(sampleImage));
}

// Page 1 shows the card types, page 2 the decks and page 3 the backgrounds. The card samples are
// cut on the first visit to page 1 and then kept. The previews are redrawn on each of these pages,
// because the background under them may have been changed on page 3.
void TfrmCustomize::tabChanged(int index) {
    if (index == 1 && !samplesMade) makeCardSamples();
    if (index >= 1 && index <= 3) refreshSampleBackgrounds(true);
    if (index == 2 && trvCardBack->currentItem() &&
        trvCardBack->currentItem()->data(0, kCodeRole).toInt() > 0)
        previewDeckBack();
}

// Redraws what lies on the chosen background: the card sample, and with full the deck preview as
// well. The sample is drawn without scrolling, so the picker stays where the player left it.
void TfrmCustomize::refreshSampleBackgrounds(bool full) {
    if (full) showDeckPreview();
    fnShowCardTypeSample(false);
}

// ---- Deck backs ---------------------------------------------------------------------------

void TfrmCustomize::previewDeckBack() {
    // Loads the back of the current node into deckBack and then draws the preview. Without a
    // current node, or on a folder, nothing is loaded and the preview is drawn with the back it
    // already has.
    QTreeWidgetItem* item = trvCardBack->currentItem();
    const int code = item ? item->data(0, kCodeRole).toInt() : 0;
    if (code > 0) {
        // Always the large back, whatever size the cards will have.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        QImage back;
        // The file is loaded at the screen's scale, while the part cut from it is given in logical
        // pixels: one large card of 71 by 96 from the top left.
        if (fnLoadImageFile(st, back, fnDeckBackName('B', code), fnScreenPictureScale()))
            deckBack = fnCopyPart(back, QRect(0, 0, 71, 96));
        QApplication::restoreOverrideCursor();
        fnSetCaption(grpDeck, item->text(0));
    }
    showDeckPreview();
}

void TfrmCustomize::showDeckPreview() {
    // A folder chosen meanwhile leaves the last back in the preview.
    deckImage = backgroundImage.isNull() ? blank(sampleSize()) : backgroundImage.copy();
    // The back is centred by logical size: (255 - 71) / 2 = 92 and (215 - 96) / 2 = 59, rounded
    // down.
    const QSize size = fnLogicalSize(deckImage);
    drawCardRounded(deckImage, deckBack, {(size.width() - 71) / 2, (size.height() - 96) / 2});
    deckPreview->setPixmap(QPixmap::fromImage(deckImage));
}

// ---- Backgrounds --------------------------------------------------------------------------

int TfrmCustomize::selectedBackgroundCode(bool* any) const {
    // Returns 0 when no node is current. A caller that must tell this from a node whose code is 0
    // passes any, which says whether there is a node at all.
    QTreeWidgetItem* item = trvBackGround->currentItem();
    if (any) *any = item != nullptr;
    return item ? item->data(0, kCodeRole).toInt() : 0;
}

// Goes through the whole tree from top to bottom, folders included and also nodes in closed
// folders, and returns the first match. The result is null if nothing matches, and a node found
// under "Customized" is valid only until that folder is rebuilt.
QTreeWidgetItem*
TfrmCustomize::findBackground(const std::function<bool(QTreeWidgetItem*)>& match) const {
    for (QTreeWidgetItemIterator it(trvBackGround); *it; ++it)
        if (match(*it)) return *it;
    return nullptr;
}

// Making the node current sends currentItemChanged, which leads through backgroundSelected to the
// preview. If no node has the code, the choice stays as it is.
void TfrmCustomize::selectBackgroundCode(int code) {
    if (QTreeWidgetItem* item = findBackground(
            [code](QTreeWidgetItem* i) { return i->data(0, kCodeRole).toInt() == code; }))
        trvBackGround->setCurrentItem(item);
}

// Finds the node of the background that was loaded from the settings. Must run after
// fnBuildCustomizedBackgroundsTree, since a customised background is looked for among the nodes
// made there.
void TfrmCustomize::selectInitialBackground() {
    const BackgroundChoice& b = v.loadedBackground;
    const int number = std::atoi(b.bitmapNumber.c_str());
    QTreeWidgetItem* item = nullptr;
    if (b.customised) {
        // The path is put into its stored form first, because the nodes keep that form and the
        // comparison is byte by byte.
        const QByteArray text =
            QByteArray::fromStdString(fnBackgroundPathToText(v.loadedCustomPath));
        item = findBackground([&](QTreeWidgetItem* i) {
            return i->data(0, kCodeRole).toInt() == kBackgroundCustomized &&
                   i->data(0, kTextRole).toByteArray() == text;
        });
    } else if (!b.useDefault) {
        // A fixed colour comes before a picture number, and with neither the player's own colour,
        // code 1, is taken. A number stored as "012" gives code 12; a text that does not start
        // with a number gives 0 and so ends at code 1.
        const int code = b.fixedColour != 0 ? b.fixedColour : number != 0 ? number : 1;
        item = findBackground(
            [code](QTreeWidgetItem* i) { return i->data(0, kCodeRole).toInt() == code; });
    }
    if (item) {
        // The signal sent by this draws the preview and sets the caption, so the function can
        // return without painting anything itself.
        trvBackGround->setCurrentItem(item);
        trvBackGround->scrollToItem(item);
        return;
    }
    // The default background (or a choice the tree does not hold): shown, but no node chosen,
    // so OK keeps the background as it is.
    QImage preview = blank(sampleSize());
    TableGfx paint(st);
    // The painter must work at the scale of the picture it is given, so the scale is read from
    // that picture.
    paint.scale = fnPictureScale(preview);
    paint.TableBuffer = preview;
    fnPaintBackground(paint, Canvas::Table, 0, 0, 0, true, "");
    backgroundImage = paint.tablePicture();
    backgroundPreview->setPixmap(QPixmap::fromImage(backgroundImage));
    // Code 0 belongs to neither a colour nor a fade, so both controls are disabled.
    fnEnableColourControls(0);
}

void TfrmCustomize::backgroundSelected() {
    QTreeWidgetItem* item = trvBackGround->currentItem();
    if (!item) return;
    const int code = item->data(0, kCodeRole).toInt();
    // Folders and the placeholder stop here, so the preview and its caption keep the last
    // background shown.
    if (code < 1 && code != kBackgroundCustomized) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Must come before the preview, which takes the path from v.customPath and not from the node.
    if (code == kBackgroundCustomized)
        v.customPath = fnBackgroundTextToPath(item->data(0, kTextRole).toByteArray().toStdString());
    fnPreviewBackground();
    fnSetCaption(grpBackground, item->text(0));
    QApplication::restoreOverrideCursor();
}

// Paints the current node's background into backgroundImage, which the card and deck samples then
// use as their ground. A code above 1000 is itself the colour, 2 to 1000 is a picture of the
// program, 1 is the player's colour, and kBackgroundCustomized is the player's file.
void TfrmCustomize::fnPreviewBackground() {
    const int code = selectedBackgroundCode();
    TableGfx paint(st);
    paint.TableBuffer = blank(sampleSize());
    // For a code that none of the branches below handles, the preview stays black.
    paint.TableBuffer.fill(Qt::black);
    paint.scale = fnPictureScale(paint.TableBuffer);
    // Pictures asked for by name are loaded at the preview's scale; if loading fails, the caller
    // gets whatever the loader left in the picture. The lambda refers to paint, so neither may
    // outlive this function.
    paint.imageFile = [this, &paint](const std::string& name) {
        QImage picture;
        fnLoadImageFile(st, picture, name, paint.scale);
        return picture;
    };
    // The order of the tests matters: kBackgroundCustomized has to be a value below 2, or an
    // earlier branch would take it for a colour or a picture.
    if (code > 1000) {
        fnFillColour(paint.TableBuffer, code);
    } else if (code >= 2) {
        fnPaintBackground(paint, Canvas::Table, code, 0, 0, true, "");
    } else if (code == kBackgroundCustomized) {
        // The player's file is only read; one that is gone or is no picture shows the default.
        const QString file = QFile::decodeName(QByteArray::fromStdString(v.customPath));
        const PictureFile read = fnReadPictureFile(file);
        const QImage& picture = read.picture;
        if (picture.isNull()) {
            // The reader reports apart whether the file exists, so the player learns if it is gone
            // or merely not a picture. In both cases the default background is painted after the
            // message.
            st.ui->showInfo(
                read.exists
                    ? "This file is not a picture that can be shown: " + fnOutsideText(v.customPath)
                    : "Customized background image not found: " + fnOutsideText(v.customPath));
            fnPaintBackground(paint, Canvas::Table, 0, 0, 0, true, "");
        } else {
            // The picture is brought to the pixel format of the preview buffer and then repeated
            // over the whole sample area.
            fnTileImage(paint.TableBuffer, picture.convertToFormat(QImage::Format_RGB32),
                        sampleSize().width(), sampleSize().height());
        }
    } else if (code == 1) {
        fnFillColour(paint.TableBuffer, v.customColour);
    }
    backgroundImage = paint.tablePicture();
    backgroundPreview->setPixmap(QPixmap::fromImage(backgroundImage));
    fnEnableColourControls(code);
}

void TfrmCustomize::fnEnableColourControls(int code) {
    // The colour can be chosen for the player's own colour alone, while the fade applies to any
    // plain colour, fixed ones included, provided the display has high colour.
    btnColors->setEnabled(code == 1);
    chkFade->setEnabled((code == 1 || code > 1000) && host.highColour);
}

void TfrmCustomize::fnFillColour(QImage& picture, int colour) {
    QPainter p(&picture);
    const QSize size = fnLogicalSize(picture);
    // Reaches one logical pixel beyond the picture at the right and bottom; what lies outside is
    // clipped by the painter.
    const QRect all(0, 0, size.width() + 1, size.height() + 1);
    // The fade runs from the colour to black. The display is asked again here, because the box can
    // be checked and still disabled.
    if (chkFade->isChecked() && host.highColour)
        fnGradientFill(p, QRect(QPoint(0, 0), size), colour, fnRGB(0, 0, 0));
    else
        p.fillRect(all, fnQColor(colour));
}

void TfrmCustomize::chooseColour() {
    const QColor chosen = QColorDialog::getColor(fnQColor(v.customColour), this);
    // An invalid colour means the player cancelled, and the old one stays.
    if (!chosen.isValid()) return;
    v.customColour = fnRGB(chosen.red(), chosen.green(), chosen.blue());
    fnPreviewBackground();
}

void TfrmCustomize::fadeClicked() {
    const int code = selectedBackgroundCode();
    // Pictures have no fade, so for them a click changes nothing in the preview.
    if (code == 1 || code > 1000) fnPreviewBackground();
}

// Reads the player's backgrounds from the settings and rebuilds the nodes under "Customized", or
// puts a single placeholder there. It chooses no node itself: callers do this afterwards, when the
// signals are free again and the preview can follow.
void TfrmCustomize::fnBuildCustomizedBackgroundsTree() {
    QTreeWidgetItem* root = findBackground([](QTreeWidgetItem* i) {
        return i->data(0, kCodeRole).toInt() == kBackgroundCustomizedRoot;
    });
    if (!root) {
        st.ui->showInfo("Node not found");
        return;
    }
    // Removing the current node makes the tree move on to another one. With signals on,
    // backgroundSelected would run in the middle of the rebuild and could change v.customPath.
    const QSignalBlocker quiet(trvBackGround);
    // takeChildren hands over the nodes without deleting them, so that is done here. Pointers to
    // the old nodes are dead from this line on.
    qDeleteAll(root->takeChildren());
    const QIcon picture =
        maskedIcon(host.picture ? host.picture("N_TREE4") : QImage(), QColor(128, 0, 0));
    const IniFile ini = fnSettingsFile(st);
    const std::vector<std::string> entries = fnReadCustomizedBackgrounds(ini);
    for (const std::string& text : entries) {
        QTreeWidgetItem* item =
            addNode(root, nullptr, QFile::decodeName(QByteArray::fromStdString(text)),
                    kBackgroundCustomized, picture);
        // The caption is decoded for display and may not turn back into the same bytes, so the
        // stored text is kept beside it.
        item->setData(0, kTextRole, QByteArray::fromStdString(text));
    }
    if (entries.empty())
        addNode(root, nullptr, QStringLiteral("(Double click to customize)"),
                kBackgroundPlaceholder, picture);
    root->setExpanded(true);
    syncFolderIcons();
    // The placeholder counts while it is away: deleting the last background of the player's
    // leaves the page as it was.
    fnFitTreeWidth(trvBackGround, kTreeMinWidth, treeMaxWidth(this),
                   {{QStringLiteral("(Double click to customize)"), 1}});
    // Counts the player's backgrounds together with the program's own; folders and the placeholder
    // never become the caption.
    fnFitCaptionWidth(
        grpBackground,
        pictureNames(trvBackGround,
                     [](int code) { return code >= 1 || code == kBackgroundCustomized; }),
        halfTheRoom(this));
    // The dialog fits itself again to what the page needs now, also where the page is wider
    // than the dialog and scrolls.
    QCoreApplication::postEvent(this, new QEvent(QEvent::LayoutRequest));
}

void TfrmCustomize::addCustomizedBackground() {
    repaint();
    // The first time the chooser starts in the program's folder, later in the folder of the last
    // file picked.
    if (lastPictureFolder.isEmpty())
        lastPictureFolder = QFile::decodeName(QByteArray::fromStdString(fnProgramPath(st, "")));
    const QString file = choosePicture ? choosePicture(lastPictureFolder) : QString();
    // An empty name means that the player cancelled or that no chooser is set; nothing has been
    // changed by then.
    if (file.isEmpty()) return;
    // Remembered before the checks, so after a refused file the next try opens in the same folder.
    lastPictureFolder = QFileInfo(file).absolutePath();
    // The file is only read here, to be sure the table can show it.
    const std::string path = QFile::encodeName(QFileInfo(file).absoluteFilePath()).toStdString();
    if (fnReadPictureFile(file).picture.isNull()) {
        st.ui->showInfo("This file is not a picture that can be shown: " + fnOutsideText(path));
        return;
    }
    if (!fnStorableBackgroundPath(path)) {
        // A line break in the name would break the settings file apart.
        st.ui->showInfo("The name of this file cannot be kept in the settings: " +
                        fnOutsideText(fnBytesText(file.simplified())));
        return;
    }
    // From here on the stored form is used, both for the settings file and for finding the new
    // node.
    const std::string text = fnBackgroundPathToText(path);
    const PlayersAction choice(st);
    IniFile ini = fnSettingsFile(st);
    // The entries are counted from the settings just read, not from the tree, where the
    // placeholder would count as a node.
    if (fnReadCustomizedBackgrounds(ini).size() >= size_t(kMaxCustomizedBackgrounds)) {
        st.ui->showInfo("No more customized backgrounds can be added.");
        return;
    }
    // If the entry was not added, the tree is left as it is and no other node is chosen.
    if (!fnAddCustomizedBackground(ini, text)) return;
    fnBuildCustomizedBackgroundsTree();
    const QByteArray wanted = QByteArray::fromStdString(text);
    // The tree was just rebuilt, so the new node is looked up by its stored text. Choosing it
    // shows its preview.
    if (QTreeWidgetItem* item = findBackground(
            [&](QTreeWidgetItem* i) { return i->data(0, kTextRole).toByteArray() == wanted; }))
        trvBackGround->setCurrentItem(item);
}

void TfrmCustomize::deleteCustomizedBackground() {
    QTreeWidgetItem* item = trvBackGround->currentItem();
    // The command can be reached with another node current, so the code is tested here as well:
    // folders, the placeholder and the program's pictures are left alone.
    if (!item || item->data(0, kCodeRole).toInt() != kBackgroundCustomized) return;
    if (st.ui->ask("Are you sure you want to delete this background?", "", Buttons::YesNo,
                   BoxIcon::Warning) != Answer::Yes)
        return;
    const PlayersAction choice(st);
    IniFile ini = fnSettingsFile(st);
    // The text has to be read from the node before the tree is rebuilt, because the rebuild
    // deletes that node.
    fnDeleteCustomizedBackground(ini, item->data(0, kTextRole).toByteArray().toStdString());
    fnBuildCustomizedBackgroundsTree();
    // During the rebuild the tree may have moved to another node without a signal. Clearing the
    // current node first makes the next choice a real change, so its preview is drawn. If no
    // customised background is left, none is chosen.
    trvBackGround->setCurrentItem(nullptr);
    selectBackgroundCode(kBackgroundCustomized);
}

// ---- Card effects -------------------------------------------------------------------------

void TfrmCustomize::fnShowEffectPreview(int page) {
    // Shows one page of the effects and brings its picture in line with its check box; the
    // pictures of the other pages are not touched until their turn.
    effects->setCurrentIndex(page);
    const auto picture = [this](const char* name) {
        return QPixmap::fromImage(host.picture ? host.picture(name) : QImage());
    };
    if (page == 0)
        imgShadowed->setPixmap(
            picture(chkShadowed->isChecked() ? "CARD_WITH_SHADOW" : "CARD_WITHOUT_SHADOW"));
    if (page == 1) {
        // Two animations share the page, one for each state of the box. The one that fits is shown
        // and plays, while the other is hidden and stopped.
        const bool on = chkAnimated->isChecked();
        animatedYes->setVisible(on);
        animatedYes->SetPlay(on);
        animatedNo->setVisible(!on);
        animatedNo->SetPlay(!on);
    }
    if (page == 2)
        imgPiles->setPixmap(
            picture(chkIrregularPiles->isChecked() ? "CARD_IRR_PILES_YES" : "CARD_IRR_PILES_NO"));
}

} // namespace kst
