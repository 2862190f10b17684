/*
 * Builds the menus as a tree of MenuEntry values without creating any widget. Three small helpers
 * make commands, separators and pop-ups, and the two public functions nest them in the order they
 * are to be shown. Every call returns a new tree, so a caller may change its result without
 * affecting later calls. The finance pop-up is not part of MainMenuEntries; a caller that wants it
 * must insert it.
 */
#include "MainMenuLayout.h"

namespace {
// The text carries label and shortcut together: & marks the access key, and a tab sets off the
// shortcut. The literals must be UTF-8 in the running program, or fromUtf8 garbles the Chinese
// labels.
MenuEntry cmd(const char* text, int command)
{
    return {MenuEntry::Command, QString::fromUtf8(text), command, {}};
}

// Text is empty and the command is 0, so code that walks the tree must go by kind.
MenuEntry sep()
{
    return {MenuEntry::Separator, QString(), 0, {}};
}

// The children are taken by value and moved on, so nesting pop-ups does not copy them again at
// this point.
MenuEntry popup(const char* text, QList<MenuEntry> children)
{
    return {MenuEntry::Popup, QString::fromUtf8(text), 0, std::move(children)};
}
} // namespace

QList<MenuEntry> MainMenuEntries()
{
    // The numbers tie entries to their commands, and position plays no part in that: entries can
    // be reordered or renamed freely, but a changed number makes the entry send another command.
    return {
        popup("用户(&U)",
              {cmd("用户首页(&H)\tCtrl+H", 32850), sep(), cmd("重新登录(&R)...", 32750), sep(),
               cmd("界面设置(&I)...", 32751), cmd("共享设置(&S)...", 32752), sep(), cmd("修改密码(&P)...", 32753),
               sep(),
               popup("背景音乐(&M)",
                     {cmd("播放音乐(&P)", 32749), cmd("暂停播放(&Y)", 32755), cmd("停止播放(&S)", 32758), sep(),
                      cmd("顺序播放(&T)", 32763), cmd("随机播放(&R)", 32764), sep(),
                      cmd("音乐文件列表(&L)...", 32760), cmd("设置音乐目录(&F)...", 32762)}),
               sep(), cmd("退出(&X)", 57665)}),
        popup("常用工具(&T)",
              {popup("家庭物品(&G)", {cmd("显示家庭物品(&G)\tCtrl+G", 33250), cmd("家庭物品分类(&C)", 33251)}),
               popup("通讯录(&P)", {cmd("表格显示通讯录(&P)\tCtrl+P", 33150), cmd("分页显示通讯录(&U)", 33151), sep(),
                                    cmd("通讯录项目(&I)", 33152), cmd("人员类别(&C)", 33153)}),
               popup("备忘录(&N)", {cmd("显示备忘录(&N)\tCtrl+N", 33300), cmd("备忘录分类(&C)", 33301)}),
               cmd("事件提醒(&E)\tCtrl+E", 33100),
               popup("电子日记(&D)", {cmd("显示电子日记(&D)\tCtrl+D", 33050), cmd("电子日记目录(&C)", 33052),
                                      cmd("电子日记类别(&T)", 33053)}),
               popup("万年历(&C)", {cmd("显示万年历(&R)\tCtrl+R", 33000), cmd("节日、生日、纪念日管理", 33001)}),
               sep(), cmd("计算器", 32761)}),
        popup("系统管理(&S)", {cmd("用户管理(&U)\tCtrl+U", 33200), cmd("记账科目管理(&I)\tCtrl+I", 33201),
                               cmd("数据库管理(&D)\tCtrl+D", 33202)}),
        popup("帮助(&H)", {cmd("帮助(&C)\tF1", 32703), cmd("每日一帖(&N)", 32776), sep(), cmd("软件升级(&U)", 32705), sep(),
                           cmd("访问网站(&W)", 32701), cmd("我有建议或问题(&S)", 32702), sep(),
                           cmd("关于本软件(&A)...", 57664)}),
    };
}

MenuEntry FinanceMenuEntry()
{
    // Its access key F does not clash with U, T, S and H on the rest of the bar. The ids of the
    // balance tables lie 10 above those of the matching detail tables: cash has 32935 and 32945,
    // expenses 32931 and 32941.
    return popup(
        "理财(&F)",
        {cmd("初始财产录入(&I)", 32907), sep(),
         popup("日常记账(&C)", {cmd("收入支出记账", 32900), sep(), cmd("存款取款记账", 32901), cmd("银行转账记账", 32903),
                                cmd("现金往来记账", 32902), sep(), cmd("信用卡记账", 32908), sep(),
                                cmd("借入资金记账", 32905), cmd("借出资金记账", 32904), sep(), cmd("投资记账", 32906)}),
         popup("明细表(&D)", {cmd("现金明细表", 32935), cmd("银行存款明细表", 32936), cmd("信用卡明细表", 32937), sep(),
                              cmd("借入资金明细表", 32933), cmd("借出资金明细表", 32934), sep(), cmd("投资明细表", 32932),
                              sep(), cmd("收入明细表", 32930), cmd("支出明细表", 32931)}),
         popup("余额表(&B)", {cmd("现金余额表", 32945), cmd("银行存款余额表", 32946), cmd("信用卡余额表", 32947), sep(),
                              cmd("借入资金余额表", 32943), cmd("借出资金余额表", 32944), sep(), cmd("投资余额表", 32942),
                              sep(), cmd("收入余额表", 32940), cmd("支出余额表", 32941)}),
         popup("图表统计(G)", {cmd("财产负债表", 32951), cmd("收入支出表", 32920), cmd("收入分类表", 32921),
                               cmd("支出分类表", 32922)}),
         popup("预算(&A)", {cmd("收入预算", 32960), cmd("支出预算", 32961), sep(), cmd("家庭财产预算", 32962)})});
}
