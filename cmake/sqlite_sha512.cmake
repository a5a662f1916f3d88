# Writes to `sortie` a copy of the SQLite amalgamation `source` whose SHA-512
# block function calls OpenSSL's. The portable one stays in the copy, unused.
# A release whose text differs stops the configuration instead of building
# the portable one unnoticed.
function(kavelo_sqlite_sha512_openssl source sortie)
  file(READ ${source} texte)
  set(entete "static\nvoid sha512_transf(sha512_ctx *ctx, const unsigned char *message,\n                   unsigned int block_nb)\n{")
  string(FIND "${texte}" "${entete}" premier)
  string(FIND "${texte}" "${entete}" dernier REVERSE)
  if(premier EQUAL -1 OR NOT premier EQUAL dernier)
    message(FATAL_ERROR "${source}: the SHA-512 block function is not found exactly once: "
                        "see cmake/sqlite_sha512.cmake")
  endif()
  # The state is the eight words both keep; OpenSSL runs its own block loop
  # over whole blocks and keeps nothing else between calls.
  set(remplacement [=[
#include <openssl/sha.h>
static void sha512_transf(sha512_ctx *ctx, const unsigned char *message,
                          unsigned int block_nb)
{
  SHA512_CTX etat;
  memset(&etat, 0, sizeof etat);
  memcpy(etat.h, ctx->h, sizeof etat.h);
  SHA512_Update(&etat, message, (size_t)block_nb << 7);
  memcpy(ctx->h, etat.h, sizeof etat.h);
}

static
void sha512_transf_portable(sha512_ctx *ctx, const unsigned char *message,
                   unsigned int block_nb)
{]=])
  string(REPLACE "${entete}" "${remplacement}" texte "${texte}")
  get_filename_component(dossier ${sortie} DIRECTORY)
  file(MAKE_DIRECTORY ${dossier})
  # Rewritten only when it changes, so that a new configuration compiles
  # nothing anew.
  file(WRITE ${sortie}.tmp "${texte}")
  file(COPY_FILE ${sortie}.tmp ${sortie} ONLY_IF_DIFFERENT)
  file(REMOVE ${sortie}.tmp)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
endfunction()
