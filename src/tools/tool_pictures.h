#pragma once
// Pictures the tool windows draw for themselves: the tool pictures of the
// syndicate manager, its tab strip, and the small arrow buttons of the tools.
#include <QImage>

namespace ixo {

class ImageList;

// Tool pictures 1..12 (28 x 23): 7 add member, 8 close, 10 close highlighted,
// 9 edit member, 11 save, 12 delete member; the other numbers are blank.
ImageList SyndicateToolPictures();

// Tab strip picture `chosen` (1..6) of the syndicate manager, `width` x 44: a grid of
// two rows of three cells with a yellow light in the chosen cell.
QImage SyndicateTabStrip(int chosen, int width);

// The converter's and finder's go button: a green arrow on a round plate.
QImage ToolGoButton(int width, int height);

} // namespace ixo
