/*
 * Builds a complete view on a hidden widget, in the steps a real opening needs, and renders it
 * once into an image that is then discarded. The frame is const and supplies the rights check, the
 * panel, the style, the layout and the toolbar buttons. Everything built here is local and goes
 * when the function returns, on the early exits too.
 */
#include "ViewRehearsal.h"

#include "controls/bars/CCaptionWnd.h"
#include "CCkCtrlWnd.h"
#include "controls/bars/CDToolBar.h"
#include "CMainFrameBase.h"

#include <QImage>
#include <memory>

bool RehearseView(const CMainFrameBase& frame, int command)
{
    if (!frame.MayOpenView(command))
        return false;
    QWidget* client = frame.ClientArea();
    // Never shown: a child of the client area, so that the panel finds its frame, but hidden.
    QWidget stage(client);
    // The stage is declared before panel, caption and toolbar, so it is destroyed after them. The
    // other way round, it would delete its child widgets while their owners here still held them.
    stage.setGeometry(client->rect());
    std::unique_ptr<CCkCtrlWnd> panel = frame.Modules().CreatePanel(PanelForCommand(command));
    if (!panel)
        return false;
    panel->SetOffScreen();
    if (!panel->Create(0, 0, 0, 0, &stage))
        return false;
    frame.ApplyPanelStyle(*panel);
    if (!panel->OpenView(command, false))
        return false;

    // Asked for after OpenView, when the panel has its content windows and the layout can place
    // them.
    const FrameLayoutResult layout = frame.PanelLayout(*panel);
    panel->setGeometry(layout.pane);
    panel->SetCollapsed(frame.IsNavigationHidden());
    if (QWidget* first = panel->MainContent())
        first->setGeometry(layout.first);
    if (QWidget* second = panel->SecondContent())
        second->setGeometry(layout.second);
    CCaptionWnd caption(&stage);
    if (panel->WantsCaptionBar()) {
        caption.SetColors(frame.Theme().color[ThemeColors::Frame], CCaptionWnd::FrameColor);
        CaptionInfo info;
        panel->GetCaption(&info);
        caption.SetCaption(info);
        caption.setGeometry(layout.caption);
    } else {
        caption.hide();
    }
    CDToolBar toolbar;
    toolbar.Create(&stage, frame.ModuleToolbar()->geometry(), 2);
    frame.StyleModuleToolbar(toolbar);
    for (const ToolbarButtonSpec& button : frame.ModuleToolbarSpecs(command, panel.get()))
        CMainFrameBase::AddToolbarButton(toolbar, button);

    // Drawn as the screen would draw it, at the window's pixel ratio.
    const qreal ratio = frame.devicePixelRatioF();
    // The image is sized in device pixels: an 800 by 600 stage at ratio 1.5 needs 1200 by 900.
    // Setting the ratio on the image before rendering lets the stage draw in its own coordinates.
    QImage image(stage.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    stage.render(&image);
    return true;
}
