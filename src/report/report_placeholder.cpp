// Keeps the report library non-empty until the report code arrives.
namespace zolk::report_detail { int placeholder = 0; }
