-- Instalment dates the demo products propose: an annual option at the start of the period, a
-- variable one a month in, a semi-annual one half a year in, payment at expiry at the end.
INSERT INTO tinstdtrul (ref_group_cd, product_cd, install_opt_cd, basis_cd, month_ct) VALUES ('CHN001', 'PRP01', 'A', 'S', 0);
INSERT INTO tinstdtrul (ref_group_cd, product_cd, install_opt_cd, basis_cd, month_ct) VALUES ('CHN001', 'PRP01', 'V', 'S', 1);
INSERT INTO tinstdtrul (ref_group_cd, product_cd, install_opt_cd, basis_cd, month_ct) VALUES ('CHN001', 'PRP01', 'S', 'S', 6);
INSERT INTO tinstdtrul (ref_group_cd, product_cd, install_opt_cd, basis_cd, month_ct) VALUES ('CHN001', 'PRP01', 'P', 'E', 0);
INSERT INTO tinstdtrul (ref_group_cd, product_cd, install_opt_cd, basis_cd, month_ct) VALUES ('CHN001', 'LIA01', 'A', 'S', 0);
INSERT INTO tinstdtrul (ref_group_cd, product_cd, install_opt_cd, basis_cd, month_ct) VALUES ('CHN001', 'LIA01', 'V', 'S', 1);
INSERT INTO tinstdtrul (ref_group_cd, product_cd, install_opt_cd, basis_cd, month_ct) VALUES ('CHN001', 'LIA01', 'S', 'S', 6);
INSERT INTO tinstdtrul (ref_group_cd, product_cd, install_opt_cd, basis_cd, month_ct) VALUES ('CHN001', 'LIA01', 'P', 'E', 0);

-- The property product's renewal-date rules, which a new WIP of it takes.
INSERT INTO tprodrnwrul (ref_group_cd, product_cd, effective_dt, renewed_ct, dec_max_days_left, renewal1_notice,
                         renewal2_notice, renewal3_notice, grace_ct, auto_lapse, final_lapse)
VALUES ('CHN001', 'PRP01', '2020-01-01T00:00:00.000', 60, 30, 45, 30, 15, 30, 60, 90);
