-- The demo's certificate product MAR02 (major line 05, offered to major accounts from June 2026): a
-- Master Cargo Policy section, whose certificates screen keeps the package types and rates of the
-- master, and a Cargo Certificate section, whose screen keeps one certificate's shipment. The master
-- policy MC00000273 is in work as WIP W900000273 (25 certificates exported, 15 imported, two rates,
-- two package types); its certificate 1 is in work as WIP W900273001, its shipment not yet given.
INSERT INTO tproduct (ref_group_cd, product_cd, major_line_cd, line_of_business_cd, loc_detail_form_cd, product_nm,
                      product_alt_nm, product_type_cd, rate_basis_fg, coinsurance_fg, min_premium_amt, policy_form_cd,
                      term_days_off, deduct_type_cd, default_deduct_val, deduct_kind_cd, pol_range_type_cd,
                      pol_range_sub_cd, blank_liab_fg, effective_dt, product_fg, effective_tm, market_segment_cd)
VALUES ('CHN001', 'MAR02', '05', 'MARINE', 'FRMCASULOCN', 'Marine Cargo Certificates', '海上货物保险凭证', 'MARN',
        'N', 'N', 250, 'MAR02', 0, 'A', '1000', '01', 'MA', '01', 'N', '2026-06-01T00:00:00.000', 'Y', '12:00AM', 'MA');

INSERT INTO tprodsect (ref_group_cd, product_cd, section_cd, effective_dt, stats_table_nm, section_nm, form_cd,
                       mandatory_form_fg, indicator_cd, deduct_type_cd, default_deduct_val, deduct_kind_cd)
VALUES ('CHN001', 'MAR02', '01', '2000-01-01T00:00:00.000', 'TPMARCGO', 'Master Cargo Policy', 'FRMMARZUBM', 'N',
        'O', 'A', '1000', '01'),
       ('CHN001', 'MAR02', '02', '2000-01-01T00:00:00.000', 'TPMARCGO', 'Cargo Certificate', 'FRMMARCARG', 'N',
        'O', 'A', '1000', '01');

INSERT INTO tprodrisk (ref_group_cd, product_cd, section_cd, risk_no, effective_dt, risk_nm, form_cd, mandatory_form_fg,
                       sort_order_no, default_limit_amt, indicator_cd, deduct_type_cd, default_deduct_val, deduct_kind_cd)
VALUES ('CHN001', 'MAR02', '01', 1, '2000-01-01T00:00:00.000', 'Goods in Transit', '', 'N', 1, 500000, 'M', 'A',
        '1000', '01'),
       ('CHN001', 'MAR02', '02', 1, '2000-01-01T00:00:00.000', 'Shipment', '', 'N', 1, 200000, 'M', 'A',
        '1000', '01');

INSERT INTO tprodcvrg (ref_group_cd, product_cd, section_cd, risk_no, coverage_no, effective_dt, coverage_nm, form_cd,
                       mandatory_form_fg, sort_order_no, default_limit_amt, indicator_cd, deduct_type_cd,
                       default_deduct_val, deduct_kind_cd, rate_modify_allowed,
                       base_rate_pct, min_premium_amt, base_rate_limit_amt, declined_fg)
VALUES ('CHN001', 'MAR02', '01', 1, 1, '2000-01-01T00:00:00.000', 'All Risks', '', 'N', 1, 500000, 'M',
        'A', '1000', '01', 'A', 0.3, 100, 5000000, 'N'),
       ('CHN001', 'MAR02', '02', 1, 1, '2000-01-01T00:00:00.000', 'All Risks', '', 'N', 1, 200000, 'M',
        'A', '1000', '01', 'A', 0.35, 50, 5000000, 'N');

INSERT INTO tmastpol_chl (product_cd, policy_no) VALUES ('MAR02', 'MC00000273');

INSERT INTO tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, prod_comm_pct, prod_comm_type_cd, inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, proposal_dt, trans_type_cd, currency_cd, issue_office_cd, installment_opt_cd, product_eff_dt, admin_ind, claim_ind, effective_tm, master_link_type_cd, primary_excess_cd, bordereaux_fg, wip_status_cd)
VALUES ('001', 'W900000273', '1', 'CHN001', 'MC00000273', 0, '000000', 0, 'MAR02', '8000004', 'Great Ocean Shipping Co', '1', 10, 'P', '2027-01-01T00:00:00.000', '2028-01-01T00:00:00.000', '2027-01-01T00:00:00.000', '2028-01-01T00:00:00.000', '2027-01-01T00:00:00.000', 'NS', 'CNY', '001', 'A ', '2026-06-01T00:00:00.000', '', '', '12:00AM', NULL, 'P', 'Y', NULL),
       ('001', 'W900273001', '1', 'CHN001', 'MC00000273', 1, '000000', 0, 'MAR02', '8000004', 'Great Ocean Shipping Co', '1', 10, 'P', '2027-03-01T00:00:00.000', '2027-06-01T00:00:00.000', '2027-03-01T00:00:00.000', '2027-06-01T00:00:00.000', '2027-03-01T00:00:00.000', 'NS', 'CNY', '001', 'A ', '2026-06-01T00:00:00.000', '', '', '12:00AM', NULL, 'P', 'Y', NULL);
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, certificate_no, endorsement_no, renewal_cert_no,
                      trans_type_cd, product_cd)
VALUES ('001', 'W900000273', '1', 0, 0, '000000', 'NS', 'MAR02'),
       ('001', 'W900273001', '1', 1, 0, '000000', 'NS', 'MAR02');
INSERT INTO twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, sect_cd, risk_cd, cov_cd, level_cd, row_nm,
                      per_occ_limit_amt, premium_amt)
VALUES ('W900000273', '1', 0, 0, 0, 0, 0, 0, 0, 'P', 'Policy', NULL, 1500),
       ('W900000273', '1', 1, 0, 0, 0, 0, 0, 0, 'L', 'Shanghai Port Terminal', 500000, 1500),
       ('W900000273', '1', 1, 1, 0, 0, 1, 0, 0, 'S', 'Master Cargo Policy', NULL, 1500),
       ('W900000273', '1', 1, 1, 1, 0, 1, 1, 0, 'R', 'Goods in Transit', 500000, 1500),
       ('W900000273', '1', 1, 1, 1, 1, 1, 1, 1, 'C', 'All Risks', 500000, 1500),
       ('W900273001', '1', 0, 0, 0, 0, 0, 0, 0, 'P', 'Policy', NULL, 700),
       ('W900273001', '1', 1, 0, 0, 0, 0, 0, 0, 'L', 'Shanghai Port Terminal', 200000, 700),
       ('W900273001', '1', 1, 2, 0, 0, 2, 0, 0, 'S', 'Cargo Certificate', NULL, 700),
       ('W900273001', '1', 1, 2, 1, 0, 2, 1, 0, 'R', 'Shipment', 200000, 700),
       ('W900273001', '1', 1, 2, 1, 1, 2, 1, 1, 'C', 'All Risks', 200000, 700);
INSERT INTO tcertificate_chl (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no,
                              endorsement_no, row_kind, userid_cd, loc_no, sect_no, app_mode, insured_nm, insured_rut,
                              access_cd, certs_exported, certs_imported, follow_up_no)
VALUES ('W900000273', '1', '001', 'MC00000273', 0, '000000', 0, '1', 'DEMO', 1, 1, 'NS', 'Great Ocean Shipping Co',
        '76543210-K', 'KX', 25, 15, 'FU0273'),
       ('W900273001', '1', '001', 'MC00000273', 1, '000000', 0, '1', 'DEMO', 0, 0, NULL, NULL, NULL, NULL, NULL, NULL,
        NULL);
INSERT INTO tpmarcommw (wip_no, wip_iter_no, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no,
                        endorsement_no, sect_no, risk_no, commodity_cd, app_mode)
VALUES ('W900000273', '1', '001', 'MC00000273', 0, '000000', 0, 1, 0, 1, 'NS'),
       ('W900000273', '1', '001', 'MC00000273', 0, '000000', 0, 1, 0, 3, 'NS');
INSERT INTO tpmarratew (wip_no, wip_iter_no, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no,
                        endorsement_no, loc_no, sect_no, rate_seq_no, rate_pct, userid_cd)
VALUES ('W900000273', '1', '001', 'MC00000273', 0, '000000', 0, 1, 1, 1, 0.35, 'DEMO'),
       ('W900000273', '1', '001', 'MC00000273', 0, '000000', 0, 1, 1, 2, 0.5, 'DEMO');
