#pragma once
// Pictures of the report window: the report header (264 x 88) and the 55 small
// balls (30 x 30, picture n shows n). Drawn once, no widget needed.
namespace ixo {
class ImageList;
const ImageList& ReportHeaderImages();   // ImageList2: picture 1 is the header
const ImageList& SmallBallImages();      // ImageList_SmallBalls
} // namespace ixo
