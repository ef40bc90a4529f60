/*
 * Two scenarios check the fitters' geometry. The first drives a dialog's pop-in by hand through
 * layout passes, a resize and a reopening; the second measures a page on a real canvas and checks
 * how covered pixels turn into insets in the page's units. Both report through `expect`, and the
 * function at the end hands them to the caller as a list.
 */
#include "ui/race/LayoutScenarios.h"

#include "colorrace/scenarios/Fixtures.h"
#include "engine/scene/Engine.h"
#include "ui/race/ColorRaceDialogFitter.h"
#include "ui/race/ColorRaceScreenFitter.h"

namespace pellow {
namespace {

using ColorRaceScenarioTests::expect;
using ColorRaceScenarioTests::near;

std::string DialogRevealSurvivesLayout() {
    constexpr float NarrowFit = 0.75555557F;
    Node parent("Dialog QA parent");
    // This tree is built apart from the engine's persistent one, and the scenario moves the reveal
    // on itself through `AdvanceReveal`, so its steps do not depend on the frame rate.
    Node& dialog = parent.setSize({1440, 1920}).addChild("Dialog QA");
    auto& fitter = dialog.add<ColorRaceDialogFitter>();
    const auto scale = [&] { return dialog.scale().x; };

    fitter.ShowImmediately();
    const float fullScale = scale();
    fitter.PlayPopIn();
    fitter.RefreshLayout();
    expect(scale() == 0, "Layout overwrote zero-scale reveal start");
    // The calls add up: 0.02 is still within the initial delay, 0.12 is part of the way through
    // the pop-in.
    fitter.AdvanceReveal(0.02F);
    expect(scale() == 0, "Reveal ignored initial delay");
    fitter.AdvanceReveal(0.1F);
    // Dividing by the full scale takes out the fit for the wide parent and leaves the bare
    // progress of the reveal. The same progress times `NarrowFit` is what the narrow parent must
    // show after the resize.
    const float fraction = scale() / fullScale;
    expect(fraction > 0 && fraction < 1, "Missing intermediate pop-in frame");

    parent.setWidth(864);
    fitter.RefreshLayout();
    expect(near(scale(), fraction * NarrowFit), "Resize discarded reveal progress");
    fitter.AdvanceReveal(0.25F);
    expect(scale() > NarrowFit, "Missing OutBack overshoot");
    fitter.AdvanceReveal(1);
    expect(near(scale(), NarrowFit), "Reveal did not settle");

    fitter.PlayPopIn();
    fitter.AdvanceReveal(0.1F);
    // The dialog is closed in the middle of a reveal, so the next pop-in must start again from
    // zero and not from the scale reached here.
    dialog.setActive(false).setActive(true);
    fitter.PlayPopIn();
    fitter.RefreshLayout();
    expect(scale() == 0, "Reopening retained previous animation");
    fitter.ShowImmediately();
    expect(near(scale(), NarrowFit), "Immediate return stayed hidden");
    return {};
}

std::string SafeAreaInsetIsMeasuredInPixels() {
    constexpr float Bar = 48;
    Node& canvas = engine().persistent().addChild("FitterTestCanvas").stretch();
    canvas.destroy();  // At the end of the frame, however the scenario ends.
    const Node& page = canvas.addChild("Page").stretch();
    const Viewport* camera = ColorRaceScreenFitter::CanvasCamera(page);
    expect(camera == &engine().viewport(), "the canvas camera was not resolved, so points convert as world units");
    const float height = camera->screenSize().y;
    // Pixel y grows downwards and world y upwards, so the lower corner minus the upper one gives a
    // positive height.
    const float measured = camera->toPixel(page.worldRect().min()).y - camera->toPixel(page.worldRect().max()).y;
    expect(height > 1, "the test canvas reported no height, so nothing could be checked");
    expect(near(measured, height, 2), "the page measured {:.0f} px against a canvas of {:.0f} px", measured, height);

    const Insets open = ColorRaceScreenFitter::MeasureInsets(page, *camera, {0, 0, 100, height}, 0);
    expect(near(open.top, 0) && near(open.bottom, 0), "an uncovered screen cost {} top and {} bottom", open.top,
           open.bottom);

    // The open rectangle starts `Bar` pixels above the bottom and reaches the top, so only the
    // bottom inset may grow.
    const Insets barred = ColorRaceScreenFitter::MeasureInsets(page, *camera, {0, Bar, 100, height - Bar}, 0);
    // Converts pixels to the page's units: on a page 1920 units high in a window of 960 px, the 48
    // px bar costs 96 units.
    const float expected = page.height() * Bar / height;
    expect(near(barred.top, 0, 1), "a bar at the bottom produced a top inset of {:.0f}", barred.top);
    expect(near(barred.bottom, expected, 2), "a {:.0f}px bar became {:.0f} units, expected about {:.0f}", Bar,
           barred.bottom, expected);
    return {};
}

}  // namespace

ColorRaceScenarioTests::LayoutScenarios colorRaceLayoutScenarios() {
    return {DialogRevealSurvivesLayout, SafeAreaInsetIsMeasuredInPixels};
}

}  // namespace pellow
