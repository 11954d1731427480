-- The demo's marine product MAR01 (major line 05, offered to major accounts from June 2026): a
-- Marine Liability section, whose details are its liability type and conditions, and a Marine
-- Cargo section whose Goods in Transit risk lists the commodities it covers and whose All Risks
-- coverage carries a tax percentage code; with a new-business WIP (W900000772) on its worksheet,
-- its cargo risk covering textiles so far.
INSERT INTO tproduct (ref_group_cd, product_cd, major_line_cd, line_of_business_cd, loc_detail_form_cd, product_nm,
                      product_alt_nm, product_type_cd, rate_basis_fg, coinsurance_fg, min_premium_amt, policy_form_cd,
                      term_days_off, deduct_type_cd, default_deduct_val, deduct_kind_cd, pol_range_type_cd,
                      pol_range_sub_cd, blank_liab_fg, effective_dt, product_fg, effective_tm, market_segment_cd)
VALUES ('CHN001', 'MAR01', '05', 'MARINE', 'FRMCASULOCN', 'Marine Cargo and Liability', '海上货物及责任险', 'MARN',
        'N', 'N', 300, 'MAR01', 0, 'A', '1000', '01', 'MA', '01', 'N', '2026-06-01T00:00:00.000', 'Y', '12:00AM', 'MA');

INSERT INTO tprodsect (ref_group_cd, product_cd, section_cd, effective_dt, stats_table_nm, section_nm, form_cd,
                       mandatory_form_fg, indicator_cd, deduct_type_cd, default_deduct_val, deduct_kind_cd)
VALUES ('CHN001', 'MAR01', '01', '2000-01-01T00:00:00.000', 'TPMARCGO', 'Marine Liability', 'FRMMARLIAB', 'N',
        'M', 'A', '1000', '01'),
       ('CHN001', 'MAR01', '02', '2000-01-01T00:00:00.000', 'TPMARCGO', 'Marine Cargo', '', 'N',
        'O', 'A', '1000', '01');

INSERT INTO tprodrisk (ref_group_cd, product_cd, section_cd, risk_no, effective_dt, risk_nm, form_cd, mandatory_form_fg,
                       sort_order_no, default_limit_amt, indicator_cd, deduct_type_cd, default_deduct_val, deduct_kind_cd)
VALUES ('CHN001', 'MAR01', '01', 1, '2000-01-01T00:00:00.000', 'Legal Liability', '', 'N', 1, 1000000, 'M', 'A',
        '1000', '01'),
       ('CHN001', 'MAR01', '02', 1, '2000-01-01T00:00:00.000', 'Goods in Transit', 'FRMMARCOMM', 'N', 1, 500000, 'M',
        'A', '1000', '01');

INSERT INTO tprodcvrg (ref_group_cd, product_cd, section_cd, risk_no, coverage_no, effective_dt, coverage_nm, form_cd,
                       mandatory_form_fg, sort_order_no, default_limit_amt, indicator_cd, deduct_type_cd,
                       default_deduct_val, deduct_kind_cd, rate_modify_allowed,
                       base_rate_pct, min_premium_amt, base_rate_limit_amt, declined_fg)
VALUES ('CHN001', 'MAR01', '01', 1, 1, '2000-01-01T00:00:00.000', 'Third Party Liability', '', 'N', 1, 1000000, 'M',
        'A', '1000', '01', 'A', 0.2, 100, 5000000, 'N'),
       ('CHN001', 'MAR01', '02', 1, 1, '2000-01-01T00:00:00.000', 'All Risks', 'MARTAXCD', 'N', 1, 500000, 'M',
        'A', '1000', '01', 'A', 0.3, 100, 5000000, 'N');

INSERT INTO tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, prod_comm_pct, prod_comm_type_cd, inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, proposal_dt, trans_type_cd, currency_cd, issue_office_cd, installment_opt_cd, product_eff_dt, admin_ind, claim_ind, effective_tm, master_link_type_cd, primary_excess_cd, bordereaux_fg, wip_status_cd)
VALUES ('001', 'W900000772', '1', 'CHN001', NULL, 0, '000000', 0, 'MAR01', '8000004', 'Great Ocean Shipping Co', '1', 10, 'P', '2027-01-01T00:00:00.000', '2028-01-01T00:00:00.000', '2027-01-01T00:00:00.000', '2028-01-01T00:00:00.000', '2027-01-01T00:00:00.000', 'NS', 'CNY', '001', 'A ', '2026-06-01T00:00:00.000', '', '', '12:00AM', NULL, 'P', 'Y', NULL);
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, certificate_no, endorsement_no, renewal_cert_no,
                      trans_type_cd, product_cd)
VALUES ('001', 'W900000772', '1', 0, 0, '000000', 'NS', 'MAR01');
INSERT INTO twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, sect_cd, risk_cd, cov_cd, level_cd, row_nm,
                      per_occ_limit_amt, premium_amt)
VALUES ('W900000772', '1', 0, 0, 0, 0, 0, 0, 0, 'P', 'Policy', NULL, 3500),
       ('W900000772', '1', 1, 0, 0, 0, 0, 0, 0, 'L', 'Shanghai Port Terminal', 1500000, 3500),
       ('W900000772', '1', 1, 1, 0, 0, 1, 0, 0, 'S', 'Marine Liability', NULL, 2000),
       ('W900000772', '1', 1, 1, 1, 0, 1, 1, 0, 'R', 'Legal Liability', 1000000, 2000),
       ('W900000772', '1', 1, 1, 1, 1, 1, 1, 1, 'C', 'Third Party Liability', 1000000, 2000),
       ('W900000772', '1', 1, 2, 0, 0, 2, 0, 0, 'S', 'Marine Cargo', NULL, 1500),
       ('W900000772', '1', 1, 2, 2, 0, 2, 1, 0, 'R', 'Goods in Transit', 500000, 1500),
       ('W900000772', '1', 1, 2, 2, 2, 2, 1, 1, 'C', 'All Risks', 500000, 1500);
INSERT INTO tpmarcommw (wip_no, wip_iter_no, policy_iss_off_cd, certificate_no, renewal_cert_no, endorsement_no,
                        sect_no, risk_no, commodity_cd, app_mode)
VALUES ('W900000772', '1', '001', 0, '000000', 0, 2, 2, 1030, 'NS');
INSERT INTO tcovextnw (wip_no, wip_iter_no, policy_iss_off_cd, certificate_no, renewal_cert_no, endorsement_no, loc_no,
                       sect_no, risk_no, cov_no, app_mode)
VALUES ('W900000772', '1', '001', 0, '000000', 0, 1, 2, 2, 2, 'NS');
