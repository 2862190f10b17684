// Reading a tip or festival file at logon, sound or hostile. Goal: every file below is read or
// refused in under 50 ms, so no file in the program folder holds the logon up.
#include "shell/DailyNoteFile.h"

#include <benchmark/benchmark.h>

namespace {
QByteArray Nested(const QByteArray& prelude)
{
    return "<notes>" + prelude + QByteArray("<x>").repeated(100000) + "\"" + QByteArray("</x>").repeated(100000)
           + "</notes>";
}

QByteArray Attributes(int count)
{
    QByteArray tag = "<tips><note name=\"x\"";
    for (int i = 0; i < count; ++i)
        tag += " a" + QByteArray::number(i) + "=\"1\"";
    return tag + "><p>x</p></note></tips>";
}

QByteArray Tips(int count)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<DailyNotes>\n";
    for (int i = 0; i < count; ++i)
        xml += "  <note name=\"第" + QByteArray::number(i) + "帖\">\n    <p>在主窗口的任何地方按 F1 键，都会在浏览器中打开帮助页面。</p>\n  </note>\n";
    return xml + "</DailyNotes>\n";
}

void Read(benchmark::State& state, const QByteArray& content)
{
    for (auto _ : state) {
        bool damaged = false;
        benchmark::DoNotOptimize(DailyNoteFile::ParseNotes(content, "note", QStringLiteral("\r\n"), &damaged));
    }
    state.SetBytesProcessed(state.iterations() * content.size());
}

BENCHMARK_CAPTURE(Read, ThirtyTips, Tips(30))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Read, FiveThousandTips, Tips(5000))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Read, AttributesOf479KB, Attributes(49000))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Read, AttributesOf1_6MB, Attributes(200000))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Read, NestedAfterCdata, Nested("<![CDATA[\"]]>"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Read, NestedAfterDeclaration, Nested("<!x \">"))->Unit(benchmark::kMillisecond);
} // namespace
