/*
 * Times one opening and closing of a dialog and reports what the repeated rounds leave behind on
 * the heap and in the UI's main layer. The layout, 24 rows of four elements each, is put in place
 * as a test asset before the engine starts. Twenty rounds then run untimed, so that whatever is
 * built once and kept is already there when the heap is first measured.
 */
#include "Benchmarks/Bounds.h"
#include "Benchmarks/Heap.h"
#include "Engine/scene/Director.h"
#include "Tests/support/TestFiles.h"
#include "UI/framework/UIManager.h"
#include "UI/framework/dialog/IUniqueDialog.h"
#include "config/text/TextConfigManager.h"

#include <benchmark/benchmark.h>

namespace {

class HundredNodeDialog : public IUniqueDialog<HundredNodeDialog> {
public:
    const char* getUIFilePath() const override { return "ui/hundred_nodes.csb"; }
};

// Steps a frame after each call, so that a round covers the frame after the opening as well as the
// one after the closing.
void openAndClose()
{
    HundredNodeDialog::showUI();
    engine::Director::instance().stepFrame();
    HundredNodeDialog::closeUI();
    engine::Director::instance().stepFrame();
}

void OpenAndCloseDialog(benchmark::State& state)
{
    bench::bound(bench::kCpuMsAnIteration, bench::AtMost, 2, bench::Time);
    bench::bound("heap growth", bench::AtMost, 0, bench::Count);
    bench::bound("nodes left", bench::AtMost, 0, bench::Count);
    TestFiles::putAsset("resource/ui/hundred_nodes.layout", R"(<Popup title="sys_urgent_title"><Repeat count="24">
        <Row name="row{i}"><Image picture="ui/theme/star.png" size="24"/><Text name="text{i}" text="sys_forum"/>
        <Button name="button{i}" style="compact" text="sys_notice_close"/></Row></Repeat></Popup>)");
    auto& director = engine::Director::instance();
    engine::DisplayOptions options;
    options.virtualClock = true;
    director.start(options);
    director.runScene(engine::create<engine::Node>());
    UIManager::singleton()->initialize(director.getRunningScene());
    TextConfigManager::singleton()->initialize();
    for (int warmUp = 0; warmUp < 20; ++warmUp)
        openAndClose();

    // What the game and the engine hold: the C library's own figures also count the blocks that it keeps cached
    // after they are freed, which come and go with the allocator's bookkeeping rather than with the dialog.
    const size_t heapBefore = ownHeapBytes();
    for (auto _ : state)
        openAndClose();
    // Converted before subtracting: `heapBefore` is unsigned, so a heap that shrank would
    // otherwise wrap round to a huge growth.
    state.counters["heap growth"] = static_cast<double>(ownHeapBytes()) - static_cast<double>(heapBefore);
    state.counters["nodes left"] = UIManager::singleton()->getMainLayer()->getChildrenCount();
    director.shutDown();
}
BENCHMARK(OpenAndCloseDialog)->Iterations(1000)->Unit(benchmark::kMillisecond);

} // namespace
