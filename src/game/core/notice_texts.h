#pragma once
// The texts that the game's own code gives its notices, besides those held in component fields
// (which content may change). Each is a translation key. The content check asks the table for
// a row for each of these, so a notice text written in code takes its name from here.

namespace notice_text {

inline constexpr const char* kNotifications = "Notifications";  // the usual title
inline constexpr const char* kNotification = "Notification";    // the taxi's title
inline constexpr const char* kPemberitahuan = "Pemberitahuan";  // the job notices' title
inline constexpr const char* kLevelUp = "Level Up !";
inline constexpr const char* kOrdering = "Ordering";
inline constexpr const char* kOrderNotification = "Order Notification";
inline constexpr const char* kOrderClosed = "Order Closed";
inline constexpr const char* kDanaTidakMencukupi = "Dana mu tidak mencukupi !";
inline constexpr const char* kNotEnough = "Not Enough";
// The game manager's test entries.
inline constexpr const char* kNetralTest = "Netral Notif Test";
inline constexpr const char* kGoodTest = "Good Notif Test";
inline constexpr const char* kDangerTest = "Danger Notif Test";
inline constexpr const char* kAlertTest = "Alert Notif Test";

inline constexpr const char* kAll[] = {kNotifications,     kNotification, kPemberitahuan,      kLevelUp,   kOrdering,
                                       kOrderNotification, kOrderClosed,  kDanaTidakMencukupi, kNotEnough, kNetralTest,
                                       kGoodTest,          kDangerTest,   kAlertTest};

}  // namespace notice_text
