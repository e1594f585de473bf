// A record whose newest field was put on bytes an older one holds: the check must name both.
inline constexpr PrefLong kPrefVersion = LongAt(0);
inline constexpr PrefLong kPrefOldSetting = LongAt(4);
inline constexpr PrefShort kPrefNewSetting = ShortAt(6);
inline constexpr PrefString kPrefName = StringAt(12, 32);
