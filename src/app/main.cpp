/*
 * Process entry point; the exit status is whatever the application returns.
 */
#include "app/quibbo_app.h"

int main(int argc, char** argv) {
  return app::QuibboApp::Main(argc, argv);
}
