/* Test fixture maker: a PDF written by cairo's PDF surface, one page per
   argument after the output path (an empty argument gives a blank page;
   "\n" inside an argument starts a new line). */
#include <cairo-pdf.h>
#include <cairo.h>
#include <stdio.h>
#include <string.h>

int main(int argc, char** argv) {
  if (argc < 3) {
    fprintf(stderr, "usage: %s out.pdf page...\n", argv[0]);
    return 2;
  }
  cairo_surface_t* surface = cairo_pdf_surface_create(argv[1], 595, 842);
  cairo_t* cr = cairo_create(surface);
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, 9);
  for (int i = 2; i < argc; ++i) {
    double y = 40;
    char ligne[4096];
    const char* p = argv[i];
    while (*p) {
      const char* fin = strchr(p, '\n');
      size_t n = fin ? (size_t)(fin - p) : strlen(p);
      if (n >= sizeof ligne) n = sizeof ligne - 1;
      memcpy(ligne, p, n);
      ligne[n] = '\0';
      cairo_move_to(cr, 30, y);
      cairo_show_text(cr, ligne);
      y += 12;
      p += n;
      if (*p == '\n') ++p;
    }
    cairo_show_page(cr);
  }
  cairo_destroy(cr);
  cairo_surface_finish(surface);
  int etat = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS ? 0 : 1;
  cairo_surface_destroy(surface);
  return etat;
}
