/*
 * Holds the home's texts as constant rows, each with a key followed by its English, Malay,
 * Simplified Chinese and Traditional Chinese forms. The position alone decides the language, so
 * two swapped forms still compile and show the wrong text. The rows are inline constants with one
 * address across the program, which lets home_sections.cc keep pointers to them in its section
 * table. The array at the end lists the rows declared here by hand: a new row must be added there
 * too, and the card titles brought in by the using directive are not part of it.
 */
#pragma once
// The home dashboard's own texts in the four languages: its own sections' titles, the bottom bar,
// the header, pins, the workspace menu, the coin picker, card layouts, guides and coming cards.

#include "cards/card_titles.h"
#include "common/texts/text_row.h"

namespace dashboard::home_texts {

using texts::TextRow;
// The titles of the cards a plug adds are the card kit's, written once.
using namespace cards::card_titles;

// clang-format off
// Section titles.
inline constexpr TextRow kOverview{"section_overview", "Market Brief", "Ringkasan Pasaran", "市场简报", "市場簡報"};
// The title of the "me" page. The bottom bar has its own row with the same words, so changing one
// leaves the other as it is.
inline constexpr TextRow kMe{"section_me", "Me", "Saya", "我的", "我的"};
// The text speaks of profit and loss while the id in the section table is daily_report; that id is
// now retired and hosted by trends_info as its "pnl" view.
inline constexpr TextRow kDailyReport{"section_daily_report", "Today's PnL", "Untung Rugi Hari Ini", "今日盈亏", "今日盈虧"};
// ownSections copies this row into the entry that each SectionSet starts with.
inline constexpr TextRow kTrendsInfo{"section_trends_info", "Trends Info", "Maklumat Trend", "趋势信息", "趨勢資訊"};
// No row of the section table points here. The key ends in price_candlestick, the id that
// SectionContext starts with as its last Analyze section.
inline constexpr TextRow kMyChart{"section_price_candlestick", "My Chart", "Carta Saya", "我的图表", "我的圖表"};
// Each form says that the trades are simulated, so a new wording has to keep that in all four
// languages.
inline constexpr TextRow kOpenTrades{"section_open_trades", "Open Trades (Simulated)", "Dagangan Terbuka (Simulasi)", "未平仓交易（模拟）", "未平倉交易（模擬）"};

// Bottom bar.
inline constexpr TextRow kNavHome{"nav_home", "Home", "Utama", "首页", "首頁"};
// navigationLabel shows this for the group the code calls Explore; the name on the bar and the
// enumerator differ.
inline constexpr TextRow kNavSignals{"nav_signals", "Signals", "Isyarat", "信号", "訊號"};
// Both Chinese forms are the same word, yet each has to be written, as the place in the row stands
// for the language.
inline constexpr TextRow kNavAnalyze{"nav_analyze", "Analyze", "Analisis", "分析", "分析"};
// Reaches the bar only when the member has admin rights and the set holds at least one internal
// section.
inline constexpr TextRow kNavInternal{"nav_internal", "Internal tools", "Alat dalaman", "内部工具", "內部工具"};
// Separate from the section title above: this one is read through navigationLabel, the other
// through sectionTitle.
inline constexpr TextRow kNavMe{"nav_me", "Me", "Saya", "我的", "我的"};

// Header and strip.
inline constexpr TextRow kGreeting{"home_greeting", "Hi {name}", "Hai {name}", "你好，{name}", "你好，{name}"};
// Shares its key prefix with the header and strip texts around it, not with the section titles,
// and is not the title of a section id.
inline constexpr TextRow kDashboard{"home_dashboard", "Dashboard", "Papan Pemuka", "仪表板", "儀表板"};
inline constexpr TextRow kSearch{"home_search", "Search", "Cari", "搜索", "搜尋"};
inline constexpr TextRow kHideAnnouncements{"home_hide_announcements", "Hide announcements", "Sembunyikan pengumuman", "隐藏公告", "隱藏公告"};
// The counterpart of the row before it; the two describe opposite states of one strip, so their
// wording should change together.
inline constexpr TextRow kShowAnnouncements{"home_show_announcements", "Show announcements", "Tunjukkan pengumuman", "显示公告", "顯示公告"};
inline constexpr TextRow kContactUs{"home_contact_us", "Contact Us", "Hubungi Kami", "联系我们", "聯絡我們"};
inline constexpr TextRow kSettings{"home_settings", "Settings", "Tetapan", "设置", "設定"};
inline constexpr TextRow kLogout{"home_logout", "Logout", "Log Keluar", "退出登录", "登出"};
inline constexpr TextRow kBackToTop{"home_back_to_top", "Back to top", "Kembali ke atas", "返回顶部", "回到頂部"};
inline constexpr TextRow kNoAnnouncements{"home_no_announcements", "No announcements right now.", "Tiada pengumuman buat masa ini.", "目前没有公告。", "目前沒有公告。"};

// A card whose subsystem has not landed yet.
inline constexpr TextRow kComingSoon{"home_coming_soon", "This card is coming in a later version.", "Kad ini akan datang dalam versi akan datang.", "此卡片将在后续版本中提供。", "此卡片將在後續版本中提供。"};

// Pins.
inline constexpr TextRow kUnpin{"pin_unpin", "Unpin from Home", "Nyahsemat dari Utama", "从首页取消固定", "從首頁取消固定"};
// The counterpart of the unpin text. Both name the home page by the word the bottom bar uses in
// each language, so renaming Home there means changing these as well.
inline constexpr TextRow kPin{"pin_pin", "Pin to Home", "Semat ke Utama", "固定到首页", "固定到首頁"};

// Workspace switch.
inline constexpr TextRow kSwitchWorkspace{"workspace_switch", "Switch workspace", "Tukar ruang kerja", "切换工作区", "切換工作區"};
// The key marks this as the text for a workspace without a name, while the next two rows tell a
// company's from a personal one.
inline constexpr TextRow kWorkspace{"workspace_unnamed", "Workspace", "Ruang kerja", "工作区", "工作區"};
inline constexpr TextRow kCompanyWorkspace{"workspace_company", "Company workspace", "Ruang kerja syarikat", "公司工作区", "公司工作區"};
inline constexpr TextRow kPersonalWorkspace{"workspace_personal", "Personal workspace", "Ruang kerja peribadi", "个人工作区", "個人工作區"};
inline constexpr TextRow kSwitchFailed{"workspace_switch_failed", "Unable to switch workspace", "Tidak dapat menukar ruang kerja", "无法切换工作区", "無法切換工作區"};

// Coin picker.
inline constexpr TextRow kSearchCoin{"coin_picker_search", "Search coin", "Cari syiling", "搜索币种", "搜尋幣種"};
inline constexpr TextRow kLinkCoin{"coin_picker_link", "Link coin across widgets", "Pautkan syiling merentas widget", "跨组件联动币种", "跨元件連動幣種"};
// Explains the effect of the link option above it, so it must stay true to what linking does to
// the other widgets.
inline constexpr TextRow kLinkCoinSubtitle{"coin_picker_link_subtitle", "Picking a coin here switches the other widgets too", "Memilih syiling di sini turut menukar widget lain", "在此选择币种时，其他组件也会切换", "在此選擇幣種時，其他元件也會切換"};
inline constexpr TextRow kRecent{"coin_picker_recent", "Recent", "Terkini", "最近", "最近"};
inline constexpr TextRow kAllCoins{"coin_picker_all", "All coins", "Semua syiling", "全部币种", "全部幣種"};
// Belongs to a search that finds nothing, not to an empty coin list.
inline constexpr TextRow kNoCoinMatches{"coin_picker_none", "No coin matches", "Tiada syiling sepadan", "没有匹配的币种", "沒有符合的幣種"};
inline constexpr TextRow kCoin{"coin_picker_chip", "Coin", "Syiling", "币种", "幣種"};

// Guides.
// clang-format on

inline constexpr const TextRow* kAll[] = {&kOverview,
                                          &kMe,
                                          &kDailyReport,
                                          &kTrendsInfo,
                                          &kMyChart,
                                          &kOpenTrades,
                                          &kNavHome,
                                          &kNavSignals,
                                          &kNavAnalyze,
                                          &kNavInternal,
                                          &kNavMe,
                                          &kGreeting,
                                          &kDashboard,
                                          &kSearch,
                                          &kHideAnnouncements,
                                          &kShowAnnouncements,
                                          &kContactUs,
                                          &kSettings,
                                          &kLogout,
                                          &kBackToTop,
                                          &kNoAnnouncements,
                                          &kComingSoon,
                                          &kUnpin,
                                          &kPin,
                                          &kSwitchWorkspace,
                                          &kWorkspace,
                                          &kCompanyWorkspace,
                                          &kPersonalWorkspace,
                                          &kSwitchFailed,
                                          &kSearchCoin,
                                          &kLinkCoin,
                                          &kLinkCoinSubtitle,
                                          &kRecent,
                                          &kAllCoins,
                                          &kNoCoinMatches,
                                          &kCoin};

}  // namespace dashboard::home_texts
