// The XML reader for outside files: what it reads whole, and where it stops.
#include "foundation/text/BoundedXmlReader.h"

#include <gtest/gtest.h>

namespace {
using Outcome = BoundedXmlReader::Outcome;

// In order: bytes in the whole document, depth of nesting, number of elements, attributes on one
// element, and length of one tag. They are small so that the table can step just over each of
// them.
constexpr XmlBounds Small{64 * 1024, 8, 100, 4, 256};

// The root adds one level, so a depth of 7 reaches the bound of 8. The quote in the innermost text
// can pair up with one in the prelude; a scan that merely tracked quotes would then take all the
// opening tags for quoted text and miss the depth.
QByteArray Nested(const QByteArray& prelude, int depth)
{
    return "<r>" + prelude + QByteArray("<x>").repeated(depth) + "\"" + QByteArray("</x>").repeated(depth) + "</r>";
}

// The names a0, a1 and so on differ because XML forbids the same attribute twice on an element,
// and that error would hide the bound under test.
QByteArray Attributes(int count)
{
    QByteArray tag = "<r><x";
    for (int i = 0; i < count; ++i)
        tag += " a" + QByteArray::number(i) + "=\"1\"";
    return tag + "/></r>";
}

// One document and the outcome expected once reading has stopped.
struct ReadCase
{
    const char* name;
    QByteArray document;
    Outcome outcome;
};

void PrintTo(const ReadCase& c, std::ostream* out)
{
    *out << c.name;
}

class BoundedXmlReaderTest : public ::testing::TestWithParam<ReadCase>
{
};

TEST_P(BoundedXmlReaderTest, ReadsToTheEndOrStopsWithTheReason)
{
    BoundedXmlReader reader(GetParam().document, Small);
    int tokens = 0;
    // The cap on tokens turns a reader that never reaches its end into a failed check instead of a
    // hanging test.
    while (!reader.atEnd() && tokens < 1000000) {
        reader.readNext();
        ++tokens;
    }
    EXPECT_EQ(reader.outcome(), GetParam().outcome);
    // Each outcome except Done must also show as an error, so callers that look only at hasError
    // notice an exceeded bound too.
    EXPECT_EQ(reader.hasError(), GetParam().outcome != Outcome::Done);
}

// The bounds are inclusive and the root counts: 99 children make 100 elements and pass, 100
// children make 101 and stop. The UTF-16 case gives its length of 10 because a plain C string
// would end at the first zero byte. Documents with no element at all have an outcome of their own,
// apart from broken ones.
INSTANTIATE_TEST_SUITE_P(
    Documents, BoundedXmlReaderTest,
    ::testing::Values(
        ReadCase{"WellFormed", "<?xml version=\"1.0\"?><r a=\"1\"><p>文字 &amp; <![CDATA[<x>]]></p><!-- c --><?pi x?></r>\n",
                 Outcome::Done},
        ReadCase{"CommentAfterTheRoot", "<r/><!-- end -->", Outcome::Done},
        ReadCase{"Empty", "", Outcome::NoRoot},
        ReadCase{"DeclarationAndCommentOnly", "<?xml version=\"1.0\"?><!-- nothing -->", Outcome::NoRoot},
        ReadCase{"CutShort", "<r><p>一", Outcome::Malformed},
        ReadCase{"ContentAfterTheRoot", "<r/>x", Outcome::Malformed},
        ReadCase{"Utf16", QByteArray("\xff\xfe<\0r\0/\0>\0", 10), Outcome::Malformed},
        ReadCase{"DocumentType", "<!DOCTYPE r [<!ENTITY a \"aaaa\">]><r>&a;</r>", Outcome::Malformed},
        ReadCase{"UnknownEntity", "<r>&a;</r>", Outcome::Malformed},
        ReadCase{"MarkupTheParserRefuses", Nested("<!x \">", 1000), Outcome::Malformed},
        // Depth is counted on the elements the parser reports, whatever stands before them.
        ReadCase{"DeepAfterCdata", Nested("<![CDATA[\"]]>", 1000), Outcome::OverBounds},
        ReadCase{"DeepAfterInstruction", Nested("<?x \"?>", 1000), Outcome::OverBounds},
        ReadCase{"DeepAfterComment", Nested("<!-- \" -->", 1000), Outcome::OverBounds},
        ReadCase{"AtTheDepth", Nested("", 7), Outcome::Done},
        ReadCase{"TooManyElements", "<r>" + QByteArray("<x/>").repeated(100) + "</r>", Outcome::OverBounds},
        ReadCase{"AsManyElementsAsAllowed", "<r>" + QByteArray("<x/>").repeated(99) + "</r>", Outcome::Done},
        ReadCase{"TooManyAttributes", Attributes(5), Outcome::OverBounds},
        ReadCase{"AsManyAttributesAsAllowed", Attributes(4), Outcome::Done},
        ReadCase{"TagLongerThanItsBound", "<r><x a=\"" + QByteArray(300, 'v') + "\"/></r>", Outcome::OverBounds},
        // Texts and comments cost what they are long: only the whole bounds them.
        ReadCase{"LongText", "<r>" + QByteArray(30000, 't') + "</r>", Outcome::Done},
        ReadCase{"LongComment", "<r><!--" + QByteArray(30000, 'c') + "--></r>", Outcome::Done},
        ReadCase{"Larger", "<r>" + QByteArray(70000, 't') + "</r>", Outcome::OverBounds}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

// A tag of many attributes costs the parser the square of their number: it is stopped while
// the parser still waits for the tag's end, long before the rest of the file is read.
TEST(BoundedXmlReaderStops, ATagOfManyAttributesBeforeTheParserHasItAll)
{
    // The document is about 2.4 million bytes, below the 4 MiB allowed, so its size can't be what
    // stops the reader. The bound of 8192 on one tag is reached within the first hundredth.
    const QByteArray document = Attributes(200000) + QByteArray(100000, ' ');
    BoundedXmlReader reader(document, {4 * 1024 * 1024, 8, 100, 16, 8192});
    while (!reader.atEnd())
        reader.readNext();
    EXPECT_EQ(reader.outcome(), Outcome::OverBounds);
    EXPECT_LT(reader.progress(), 0.01);
}

TEST(BoundedXmlReaderStops, WhenItIsCancelledAndTellsHowFarItCame)
{
    const QByteArray document = "<r>" + QByteArray("<x>一</x>").repeated(20000) + "</r>";
    QList<double> asked;
    // The callback gets the share read so far, and returning true cancels the read.
    BoundedXmlReader reader(document, {1024 * 1024, 8, 100000, 4, 256}, [&](double progress) {
        asked.append(progress);
        return progress > 0.5;
    });
    int elements = 0;
    // The comparison adds 1 for each start tag and 0 for other tokens.
    while (!reader.atEnd())
        elements += reader.readNext() == QXmlStreamReader::StartElement;
    EXPECT_EQ(reader.outcome(), Outcome::Cancelled);
    // Some 10000 of the 20000 elements lie before the halfway mark. The range is wide because the
    // callback need not be asked at each token.
    EXPECT_GT(elements, 5000);
    EXPECT_LT(elements, 15000);
    ASSERT_FALSE(asked.isEmpty());
    EXPECT_TRUE(std::is_sorted(asked.begin(), asked.end()));
    EXPECT_EQ(reader.readNext(), QXmlStreamReader::Invalid) << "a stopped read stays stopped";
}

TEST(BoundedXmlReaderText, OfAnElementTakesItsChildrenAndEndsAtItsEnd)
{
    BoundedXmlReader reader("<r><t>a<b>b</b>&lt;c</t><u/></r>", Small);
    // Stops on the start tag of t, where readElementText has to be called; the check for the end
    // keeps a failed read from looping.
    while (!reader.atEnd() && !(reader.readNext() == QXmlStreamReader::StartElement && reader.name() == u"t")) {
    }
    // The text of the child b and the resolved entity are joined in document order.
    EXPECT_EQ(reader.readElementText(), QStringLiteral("ab<c"));
    EXPECT_TRUE(reader.isEndElement());
    EXPECT_EQ(reader.name(), u"t");
    // The reader was left on the end tag of t, so the next token is the sibling u and nothing is
    // skipped.
    EXPECT_EQ(reader.readNext(), QXmlStreamReader::StartElement);
    EXPECT_EQ(reader.name(), u"u");
}
} // namespace
