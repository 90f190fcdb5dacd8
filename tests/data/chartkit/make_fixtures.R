# Golden values for the chart kit tests, made once with R:
#   Rscript make_fixtures.R   (run in this folder)
# The real series is the first main number of the last 150 draws of
# ../euromillions_2004_2023.ixodb (the real history in tests/data), oldest first.
lines <- readLines("../euromillions_2004_2023.ixodb")
draws <- grep("^[0-9]{2} ", lines, value = TRUE)
real <- as.numeric(sapply(strsplit(tail(draws, 150), " "), `[`, 1))

synth_x <- 1:20
synth <- round(3 + 0.5 * synth_x + 2 * sin(1.7 * synth_x), 3)
# With a zero and a negative value: exponential fits leave them out.
mixed <- synth
mixed[4] <- 0
mixed[8] <- -1

options(digits = 17)
fmt <- function(v) trimws(formatC(v, digits = 17, format = "g"))

series <- list(real = real, synth = synth, mixed = mixed)
write.csv(data.frame(name = rep(names(series), sapply(series, length)),
                     i = unlist(lapply(series, seq_along)) - 1,
                     y = fmt(unlist(series))),
          "series.csv", row.names = FALSE, quote = FALSE)

# LOWESS over x = 0..n-1 (the array index), and one series over uneven x with ties.
low <- NULL
add_low <- function(name, x, y, f, it) {
  r <- lowess(x, y, f = f, iter = it, delta = 0)
  low <<- rbind(low, data.frame(name = name, f = fmt(f), iter = it, x = fmt(r$x), fit = fmt(r$y)))
}
for (p in list(c(0.25, 0), c(0.25, 3), c(2/3, 3), c(0.1, 9), c(1, 9)))
  add_low("real", seq_along(real) - 1, real, p[1], p[2])
add_low("synth", seq_along(synth) - 1, synth, 0.5, 2)
ux <- c(1, 2, 2, 3, 5, 8, 8, 8, 10, 11, 13, 14, 14, 17, 20, 21, 22, 25, 26, 30)
add_low("uneven", ux, synth, 0.4, 4)
write.csv(low, "lowess.csv", row.names = FALSE, quote = FALSE)
write.csv(data.frame(x = fmt(ux)), "uneven_x.csv", row.names = FALSE, quote = FALSE)

# The five fits with x = 1..n; bands at the given levels on chosen x.
fits <- NULL
coefs <- NULL
kinds <- c("linear", "constrained", "exponential", "logarithmic", "polynomial")
do_fit <- function(name, y, kind, levels, at) {
  d <- data.frame(x = seq_along(y), y = y)
  m <- switch(kind,
    linear = lm(y ~ x, d),
    constrained = lm(y ~ x - 1, d),
    exponential = lm(log(y) ~ x, d, subset = y > 0),
    logarithmic = lm(y ~ log(x), d),
    polynomial = lm(y ~ x + I(x^2), d))
  s <- summary(m)
  b <- coef(m)
  c0 <- switch(kind, constrained = 0, exponential = exp(b[1]), b[1])
  c1 <- switch(kind, constrained = b[1], b[2])
  c2 <- if (kind == "polynomial") b[3] else 0
  corr <- sqrt(s$r.squared) * (if (kind != "polynomial" && c1 < 0) -1 else 1)
  coefs <<- rbind(coefs, data.frame(name = name, kind = kind, n = length(resid(m)), c0 = fmt(c0), c1 = fmt(c1),
                                     c2 = fmt(c2), sigma = fmt(s$sigma), corr = fmt(corr)))
  nd <- data.frame(x = at)
  back <- if (kind == "exponential") exp else identity
  for (L in levels) {
    ci <- predict(m, nd, interval = "confidence", level = L)
    pi <- predict(m, nd, interval = "prediction", level = L)
    fits <<- rbind(fits, data.frame(name = name, kind = kind, level = L, x = at,
                                     fit = fmt(back(ci[, "fit"])), clwr = fmt(back(ci[, "lwr"])),
                                     cupr = fmt(back(ci[, "upr"])), plwr = fmt(back(pi[, "lwr"])),
                                     pupr = fmt(back(pi[, "upr"]))))
  }
}
for (k in kinds) {
  do_fit("real", real, k, c(0.85, 0.55), c(seq(1, 150, by = 10), 151))
  do_fit("synth", synth, k, c(0.95, 0.999), c(1, 5, 10, 15, 20, 21))
}
do_fit("mixed", mixed, "exponential", c(0.9), c(1, 4, 8, 12, 20))
write.csv(fits, "fits.csv", row.names = FALSE, quote = FALSE)
write.csv(coefs, "fit_coefficients.csv", row.names = FALSE, quote = FALSE)
