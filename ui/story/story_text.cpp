#include "ui/story/story_text.h"

#include <QStringView>

#include <array>

namespace storytext {
namespace {

// Which answer a piece of the story stands for, or Fixed for a piece of
// text of its own.
enum class Slot { Fixed, Name1, Adj1, Sex, Name2, Adj4, Place2, Sex1 };

struct Piece
{
    Slot slot;
    QStringView text; // only for Slot::Fixed
};

constexpr Piece fixed(QStringView text) { return {Slot::Fixed, text}; }
constexpr Piece answer(Slot slot) { return {slot, {}}; }

// The story, piece by piece. The spaces inside the quotes belong to the
// story: some pieces carry two at the start, some none at the end, and
// "get to" is followed by the place and a comma with no space after it.
constexpr std::array<Piece, 34> kStoryPieces = {{
    fixed(u"One Pleasant Summer Day at your regular hangout"),
    fixed(u" you see the most "),
    answer(Slot::Adj1),
    fixed(u" creature you have ever seen. "),
    answer(Slot::Sex1),
    fixed(u" name is "),
    answer(Slot::Name1),
    fixed(u" , and every Move "),
    answer(Slot::Sex),
    fixed(u" makes just turns you on more and more. You nudge your best friend "),
    answer(Slot::Name2),
    fixed(u" and say, ' Wow, that has to be the most "),
    answer(Slot::Adj1),
    fixed(u" person I have ever seen'.Suddenly, "),
    answer(Slot::Sex),
    fixed(u" looks in your direction and starts walking right towards you!!! "),
    answer(Slot::Sex),
    fixed(u"  says,I noticed you staring at me from over there."),
    fixed(u"I just had to tell you, that I think you are so "),
    answer(Slot::Adj4),
    fixed(u"  and was wondering if you'd like to go to "),
    answer(Slot::Place2),
    fixed(u" with me and have fun? With a stupid smile on your face you nod your head"),
    fixed(u" and go with "),
    answer(Slot::Name1),
    fixed(u". When you finally get to "),
    answer(Slot::Place2),
    fixed(u","),
    answer(Slot::Sex),
    fixed(u" moves closer to you, and gives you the"),
    fixed(u" biggest kiss ever. The two of you are passionately kissing, when you feel"),
    fixed(u" prick on the back of your head. You open your eyes to"),
    fixed(u" find out it's all a dream, but there is a note left next to your bed."),
    fixed(u" and it said:"),
}};

QStringView textOf(const Piece &piece, const StoryWords &words)
{
    switch (piece.slot) {
    case Slot::Fixed:
        return piece.text;
    case Slot::Name1:
        return words.name1;
    case Slot::Adj1:
        return words.adj1;
    case Slot::Sex:
        return words.sex;
    case Slot::Name2:
        return words.name2;
    case Slot::Adj4:
        return words.adj4;
    case Slot::Place2:
        return words.place2;
    case Slot::Sex1:
        return words.sex1;
    }
    return {};
}

} // namespace

QString composeStory(const StoryWords &words)
{
    QString text;
    for (const Piece &piece : kStoryPieces)
        text += textOf(piece, words);
    return text;
}

} // namespace storytext
