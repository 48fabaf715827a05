#pragma once

#include <QString>

// Resource paths of the program's pictures.
namespace assets {

inline const QString kHeart = QStringLiteral(":/pictures/heart.svg");
inline const QString kFrameLeft = QStringLiteral(":/pictures/frame_left.svg");
inline const QString kFrameRight = QStringLiteral(":/pictures/frame_right.svg");
inline const QString kArrow = QStringLiteral(":/pictures/arrow.svg");
inline const QString kFaceAstonished = QStringLiteral(":/pictures/face_astonished.svg");
inline const QString kFaceSad = QStringLiteral(":/pictures/face_sad.svg");
inline const QString kFaceSmile = QStringLiteral(":/pictures/face_smile.svg");
inline const QString kFaceGrin = QStringLiteral(":/pictures/face_grin.svg");
inline const QString kFaceLaugh = QStringLiteral(":/pictures/face_laugh.svg");
inline const QString kSmiley = QStringLiteral(":/pictures/smiley.svg");

// Makes sure the pictures are linked in; call once at start.
void load();

} // namespace assets
